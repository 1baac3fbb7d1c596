/*
 * Draws the widget trees of the root canvases into an ImGui draw list. DrawBelowServiceScreens
 * must come first in a frame: it advances the frame count that dates the text layouts, then draws
 * the lower canvases and the open dropdown lists; DrawAboveServiceScreens adds the top ones.
 * DrawNode walks each tree parent first, carrying opacity and the mapping to the screen, and
 * passes images and texts to their own drawing functions. TextLayout keeps the broken and placed
 * pieces per text object and is built again only when one of its inputs changes. Widget space has
 * y up, screen and pictures have y down.
 */
#include "render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Time.h"
#include "input/Input.h"
#include "render/Fonts.h"
#include "ui/UI.h"
#include "ui/RichText.h"

namespace engine::render {

namespace {

using ui::Affine2;

ImU32 ToU32(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
ImVec2 V(Vector2 p) { return {p.x, p.y}; }
Color Modulate(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Lives for one drawing pass. `carets` is filled by a focused input field during the walk and read
// when its text is drawn, so the field must be met before its text and in the same pass.
struct Ctx {
    ImDrawList* dl;
    const UiRenderer::TextureLookup& lookup;
    std::unordered_map<const ui::Text*, std::unique_ptr<TextLayout>>& layouts;
    uint64_t frame;
    std::set<const ui::Text*> carets;
};

bool AxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f; }

// Local rectangle (y up) with texture coordinates of its lower-left and upper-right corners.
void Quad(Ctx& c, const Affine2& m, engine::Rect r, Vector2 uvLL, Vector2 uvUR, void* tex, ImU32 col) {
    // Corners are handed on clockwise from the upper left as seen on screen, the order ImGui's
    // filled shapes need for their smoothed edge.
    Vector2 bl = m.Apply({r.x, r.y}), tl = m.Apply({r.x, r.y + r.height}), tr = m.Apply({r.x + r.width, r.y + r.height}),
            br = m.Apply({r.x + r.width, r.y});
    if (tex)
        c.dl->AddImageQuad(tex, V(tl), V(tr), V(br), V(bl), {uvLL.x, uvUR.y}, {uvUR.x, uvUR.y}, {uvUR.x, uvLL.y},
                           {uvLL.x, uvLL.y}, col);
    else
        c.dl->AddQuadFilled(V(tl), V(tr), V(br), V(bl), col);
}

Vector2 UvOf(const engine::Rect& r, Vector2 p) {
    // For a rectangle 200 wide at x = 0, p.x = 150 gives 0.75; v runs from 1 at the bottom to 0 at
    // the top. An empty side gives 0 instead of a division by zero.
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? 1 - (p.y - r.y) / r.height : 0};
}

// A pie slice of the rectangle: from the centre, starting at an angle, sweeping (degrees, y up).
void Fan(Ctx& c, const Affine2& m, engine::Rect r, Vector2 centre, float start, float sweep, void* tex, ImU32 col) {
    if (std::fabs(sweep) < 1e-3f) return;
    // One triangle for every 3 degrees, at least two: a quarter turn takes 30.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3)));
    auto edge = [&](float deg) {
        float a = deg * kDeg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        // Distance along the ray to the nearest side it heads for. The small limits skip sides the
        // ray runs parallel to, which would divide by nearly zero.
        float t = FLT_MAX;
        if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - centre.y) / d.y);
        if (t == FLT_MAX || t < 0) t = 0;
        return centre + d * t;
    };
    // The texture has to be set before the space is reserved, as a change of texture can begin a
    // new draw command.
    if (tex) c.dl->PushTextureID(tex);
    // Without a picture the current texture is taken to be the font atlas, whose white pixel
    // leaves the plain colour.
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    auto uv = [&](Vector2 p) { return tex ? ImVec2{UvOf(r, p).x, UvOf(r, p).y} : white; };
    // Exactly this many vertices and indices are written below; the count and the loop must change
    // together.
    c.dl->PrimReserve(steps * 3, steps * 3);
    Vector2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = edge(start + sweep * static_cast<float>(i) / steps);
        c.dl->PrimWriteVtx(V(m.Apply(centre)), uv(centre), col);
        c.dl->PrimWriteVtx(V(m.Apply(prev)), uv(prev), col);
        c.dl->PrimWriteVtx(V(m.Apply(next)), uv(next), col);
        // Each PrimWriteVtx moves the counter on by one, so after three the first lies 3 back.
        ImDrawIdx base = static_cast<ImDrawIdx>(c.dl->_VtxCurrentIdx - 3);
        c.dl->PrimWriteIdx(base);
        c.dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
        c.dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
        prev = next;
    }
    if (tex) c.dl->PopTextureID();
}

void DrawImage(Ctx& c, const ui::Image& img, const ui::WidgetRect& rect, const Affine2& m, const Color& col) {
    engine::Rect r = rect.rect();
    void* tex = img.sprite ? c.lookup(img.sprite) : nullptr;
    // A 200 x 100 picture in a 100 x 100 rectangle: its aspect 2 exceeds the rectangle's 1, so the
    // height shrinks to 50 and y moves by 25 to centre it. Empty sizes are left out because the
    // ratios divide by them.
    if (img.preserveAspect && img.sprite && img.sprite->height() > 0 && r.width > 0 && r.height > 0) {
        float aspect = static_cast<float>(img.sprite->width()) / img.sprite->height();
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    ImU32 u = ToU32(col);
    float fill = img.fillAmount();
    switch (img.type) {
        case ui::ImageType::Filled: {
            if (fill <= 0) break;
            int o = img.fillOrigin;
            switch (img.fillMethod) {
                case ui::FillMethod::Horizontal: {
                    engine::Rect s = r;
                    s.width = r.width * fill;
                    // Picture coordinates follow the cut rectangle, so filling uncovers the
                    // picture instead of squeezing it: 0.25 of 200 from the right is 50 wide,
                    // starts at 150 and shows u from 0.75 to 1.
                    if (o == 1) s.x = r.x + r.width - s.width;
                    Quad(c, m, s, UvOf(r, {s.x, s.y}), UvOf(r, {s.x + s.width, s.y + s.height}), tex, u);
                    break;
                }
                case ui::FillMethod::Vertical: {
                    engine::Rect s = r;
                    s.height = r.height * fill;
                    if (o == 1) s.y = r.y + r.height - s.height;
                    Quad(c, m, s, UvOf(r, {s.x, s.y}), UvOf(r, {s.x + s.width, s.y + s.height}), tex, u);
                    break;
                }
                case ui::FillMethod::Radial360: {
                    // Origins 0 to 3 are bottom, right, top and left; angles count anticlockwise
                    // from the right, so a clockwise fill sweeps by a negative angle.
                    static constexpr float kStart[4] = {-90, 0, 90, 180};
                    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
                    Fan(c, m, r, centre, kStart[std::clamp(o, 0, 3)], (img.fillClockwise ? -360.0f : 360.0f) * fill, tex, u);
                    break;
                }
                case ui::FillMethod::Radial180: {
                    o = std::clamp(o, 0, 3);
                    const Vector2 centres[4] = {{r.x + r.width / 2, r.y},
                                                {r.x, r.y + r.height / 2},
                                                {r.x + r.width / 2, r.y + r.height},
                                                {r.x + r.width, r.y + r.height / 2}};
                    // From the middle of a side, the half circle facing into the rectangle. Origin
                    // 0 sits at the bottom: clockwise goes from 180 over 90 to 0, the other way
                    // starts at 0 and ends at 180.
                    float start = 180.0f - 90.0f * o;
                    if (!img.fillClockwise) start -= 180;
                    Fan(c, m, r, centres[o], start, (img.fillClockwise ? -180.0f : 180.0f) * fill, tex, u);
                    break;
                }
                case ui::FillMethod::Radial90: {
                    o = std::clamp(o, 0, 3);
                    const Vector2 corners[4] = {{r.x, r.y},
                                                {r.x, r.y + r.height},
                                                {r.x + r.width, r.y + r.height},
                                                {r.x + r.width, r.y}};
                    // From a corner, the quarter inside the rectangle. Origin 1 is the upper left:
                    // clockwise runs from 0 (right) to -90 (down), the other way from -90 up to 0.
                    float start = 90.0f - 90.0f * o;
                    if (!img.fillClockwise) start -= 90;
                    Fan(c, m, r, corners[o], start, (img.fillClockwise ? -90.0f : 90.0f) * fill, tex, u);
                    break;
                }
            }
            break;
        }
        case ui::ImageType::Sliced:
            if (tex && img.sliceBorder > 0) {
                // On a rectangle narrower than two borders the corners shrink to half of it and
                // the middle column gets no width, so the pieces do not overlap.
                float bx = std::min(img.sliceBorder, r.width / 2), by = std::min(img.sliceBorder, r.height / 2);
                // The same border counts as picture pixels here: 12 on a picture 48 wide cuts at u
                // = 0.25 and 0.75. Corners keep their size while edges and middle stretch.
                float tu = img.sliceBorder / img.sprite->width(), tv = img.sliceBorder / img.sprite->height();
                const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
                const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
                const float us[4] = {0, tu, 1 - tu, 1};
                const float vs[4] = {1, 1 - tv, tv, 0};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        Quad(c, m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j]},
                             {us[i + 1], vs[j + 1]}, tex, u);
                break;
            }
            [[fallthrough]];
        case ui::ImageType::Simple:
            // ImGui's rounded rectangle cannot be turned, so a rotated or pictured image goes
            // through Quad, with square corners.
            if (!tex && img.cornerRadius > 0 && AxisAligned(m)) {
                Vector2 a = m.Apply({r.x, r.y + r.height}), b = m.Apply({r.x + r.width, r.y});
                c.dl->AddRectFilled({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, u,
                                    img.cornerRadius * m.scale());
            } else {
                Quad(c, m, r, {0, 1}, {1, 0}, tex, u);  // pictures are stored top row first
            }
            break;
    }
}

void DrawImageOutline(Ctx& c, const ui::Image& img, const ui::WidgetRect& rect, const Affine2& m, const ui::Outline& o,
                      float alpha) {
    engine::Rect r = rect.rect();
    Color col = o.effectColor;
    col.a *= alpha;
    // The mean of both distances as line width: (2, -4) gives 3 at scale 1. It stays at one pixel
    // or more, so it does not vanish when the view is small.
    float th = std::max(1.0f, (std::fabs(o.effectDistance.x) + std::fabs(o.effectDistance.y)) * 0.5f * m.scale());
    if (img.cornerRadius > 0 && AxisAligned(m)) {
        Vector2 a = m.Apply({r.x, r.y + r.height}), b = m.Apply({r.x + r.width, r.y});
        c.dl->AddRect({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, ToU32(col),
                      img.cornerRadius * m.scale(), 0, th);
        return;
    }
    Vector2 bl = m.Apply({r.x, r.y}), tl = m.Apply({r.x, r.y + r.height}), tr = m.Apply({r.x + r.width, r.y + r.height}),
            br = m.Apply({r.x + r.width, r.y});
    c.dl->AddQuad(V(tl), V(tr), V(br), V(bl), ToU32(col), th);
}

// A word during the layout. `run` points into the list of runs inside Build and dies with it, so
// whatever the drawing needs is copied into Placed.
struct Piece {
    std::string text;
    const ui::TextRun* run;
    ImFont* font;
    float px;
    float width;
};

// What the drawing needs of a piece of a laid-out text, relative to the box's upper-left corner.
struct Placed {
    std::string text;
    ImFont* font;
    float px;
    Vector2 at;
    Color color;
    bool strike;
    float strikeY, strikeWidth;
};

}  // namespace

// The inputs of a text's layout, and the pieces it gave.
struct TextLayout {
    std::string text;
    Color color;
    float fontSize, lineSpacing, scale;
    Vector2 box;
    std::string font;
    bool bold, richText, wrap;
    ui::TextAnchor alignment;
    std::vector<Placed> pieces;
    Vector2 caretAt;
    float caretH = 0;
    uint64_t lastDrawn = 0;

    // Everything Build reads from the text has to be compared here, or a change would keep the old
    // layout. Position and fading are not inputs: pieces are stored relative to the box and tinted
    // when drawn, so a moving or fading text keeps its layout.
    bool Matches(const ui::Text& t, float k, Vector2 size) const {
        return text == t.text && color == t.color && fontSize == t.fontSize && lineSpacing == t.lineSpacing &&
               scale == k && box == size && font == t.font && bold == t.bold && richText == t.richText &&
               wrap == t.wrap && alignment == t.alignment;
    }
    void Build(const ui::Text& t, float k, Vector2 size);
};

void TextLayout::Build(const ui::Text& t, float k, Vector2 size) {
    text = t.text, color = t.color, fontSize = t.fontSize, lineSpacing = t.lineSpacing, scale = k, box = size;
    font = t.font, bold = t.bold, richText = t.richText, wrap = t.wrap, alignment = t.alignment;
    pieces.clear();
    const Vector2 lo{0, 0}, hi = size;
    std::vector<ui::TextRun> runs = t.richText ? ui::ParseRichText(t.text, t.color, t.fontSize, t.bold)
                                               : std::vector<ui::TextRun>{{t.text, t.color, t.fontSize, t.bold}};
    float avail = t.wrap ? hi.x - lo.x : FLT_MAX;
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0);
    auto measure = [](ImFont* f, float px, const std::string& s) {
        return f->CalcTextSizeA(px, FLT_MAX, 0, s.c_str(), s.c_str() + s.size()).x;
    };
    for (const auto& run : runs) {
        float px = run.size * k;
        if (px < 1) continue;
        ImFont* runFont = Fonts::Pick(t.font, run.bold, px);
        size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.emplace_back();
                widths.push_back(0);
                ++i;
                continue;
            }
            // A word with the blanks after it.
            size_t j = i;
            while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            while (j < run.text.size() && run.text[j] == ' ') ++j;
            std::string word = run.text.substr(i, j - i);
            i = j;
            float w = measure(runFont, px, word);
            // For a word of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0,
            // leaving an empty string.
            std::string bare = word.substr(0, word.find_last_not_of(' ') + 1);
            float wBare = bare.size() == word.size() ? w : measure(runFont, px, bare);
            // Blanks after a word do not force a break: with 100 available, 60 used and a word of
            // 40 plus a blank of 5, the word stays and the line becomes 105 wide. The first word
            // of a line is placed even if it is too wide; otherwise an empty line would come
            // before it.
            if (!lines.back().empty() && widths.back() + wBare > avail + 0.5f) {
                lines.emplace_back();
                widths.push_back(0);
            }
            lines.back().push_back(Piece{word, &run, runFont, px, w});
            widths.back() += w;
        }
    }
    // Line heights and ascents at the biggest size on each line.
    float basePx = std::max(1.0f, t.fontSize * k);
    ImFont* baseFont = Fonts::Pick(t.font, t.bold, basePx);
    auto ascentOf = [](ImFont* f, float px) { return f->Ascent * px / f->FontSize; };
    // ImGui's Descent is negative, so subtracting it adds the part below the baseline.
    auto heightOf = [](ImFont* f, float px) { return (f->Ascent - f->Descent) * px / f->FontSize; };
    std::vector<float> asc(lines.size()), height(lines.size());
    float total = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        asc[l] = ascentOf(baseFont, basePx);
        float h = heightOf(baseFont, basePx);
        if (!lines[l].empty()) {
            // Start from 0 so that a line of small runs is only as high as its own text; an empty
            // line keeps the base font's height.
            asc[l] = 0;
            h = 0;
            for (const auto& p : lines[l]) {
                asc[l] = std::max(asc[l], ascentOf(p.font, p.px));
                h = std::max(h, heightOf(p.font, p.px));
            }
        }
        // Spacing applies between lines, not after the last: two lines of 20 at 1.5 make 30 + 20 =
        // 50, so text aligned to the bottom ends at the box's edge.
        height[l] = h * (l + 1 < lines.size() ? t.lineSpacing : 1.0f);
        total += height[l];
    }
    int align = static_cast<int>(t.alignment);
    // Relies on the enum listing the anchors row by row, three to a row: 5 gives column 2 and row
    // 1, right and vertically centred.
    int col = align % 3, row = align / 3;
    float y = row == 0 ? lo.y : row == 1 ? (lo.y + hi.y - total) / 2 : hi.y - total;
    caretAt = {lo.x, y};
    caretH = heightOf(baseFont, basePx);
    for (size_t l = 0; l < lines.size(); ++l) {
        // Trailing blanks do not count for alignment.
        float w = widths[l];
        if (!lines[l].empty()) {
            const Piece& last = lines[l].back();
            std::string bare = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
            w -= last.width - measure(last.font, last.px, bare);
        }
        float x = col == 0 ? lo.x : col == 1 ? (lo.x + hi.x - w) / 2 : hi.x - w;
        for (const auto& p : lines[l]) {
            // Pieces of one line share a baseline: next to an ascent of 30, one of 15 starts 15
            // lower.
            float py = y + asc[l] - ascentOf(p.font, p.px);
            Placed out{p.text, p.font, p.px, {x, py}, p.run->color, p.run->strike, 0, 0};
            if (p.run->strike) {
                std::string bare = p.text.substr(0, p.text.find_last_not_of(' ') + 1);
                out.strikeY = py + ascentOf(p.font, p.px) * 0.62f;
                out.strikeWidth = measure(p.font, p.px, bare);
            }
            pieces.push_back(std::move(out));
            x += p.width;
        }
        // Overwritten line by line, so the end of the last one remains. x has counted trailing
        // blanks, so the caret moves when a blank is typed at the end.
        caretAt = {x, y};
        caretH = height[l];
        y += height[l];
    }
}

namespace {

void DrawText(Ctx& c, const ui::Text& t, const ui::WidgetRect& rect, const Affine2& m, const Color& modulate,
              const ui::Outline* outline, bool caret) {
    Vector2 a = m.Apply({rect.rect().x, rect.rect().y + rect.rect().height});
    Vector2 b = m.Apply({rect.rect().x + rect.rect().width, rect.rect().y});
    Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    float k = m.scale();
    // The key is an address and may be used again by a new text after the old one is gone; Matches
    // then finds the difference, or the layout fits anyway.
    auto& slot = c.layouts[&t];
    if (!slot) slot = std::make_unique<TextLayout>();
    TextLayout& layout = *slot;
    if (!layout.Matches(t, k, hi - lo)) layout.Build(t, k, hi - lo);
    layout.lastDrawn = c.frame;
    const bool outlined = outline && outline->isActiveAndEnabled();
    for (const Placed& p : layout.pieces) {
        float x = lo.x + p.at.x, py = lo.y + p.at.y;
        Color pc = Modulate(p.color, modulate);
        if (outlined) {
            // Four copies shifted along the diagonals go under the text, so they must come before
            // it. They fade with the widget but not with the text's own colour.
            Color oc = outline->effectColor;
            oc.a *= modulate.a;
            float dx = outline->effectDistance.x * k, dy = -outline->effectDistance.y * k;
            for (auto [ox, oy] : {std::pair{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}})
                c.dl->AddText(p.font, p.px, {x + ox, py + oy}, ToU32(oc), p.text.c_str(), p.text.c_str() + p.text.size());
        }
        c.dl->AddText(p.font, p.px, {x, py}, ToU32(pc), p.text.c_str(), p.text.c_str() + p.text.size());
        if (p.strike) {
            float sy = lo.y + p.strikeY;
            c.dl->AddLine({x, sy}, {x + p.strikeWidth, sy}, ToU32(pc), std::max(1.0f, p.px / 12));
        }
    }
    if (caret && std::fmod(Time::unscaledTimeAsDouble(), 1.0) < 0.55) {
        Vector2 caretAt = lo + layout.caretAt;
        float caretH = layout.caretH;
        Color cc = Modulate(t.color, modulate);
        c.dl->AddLine({caretAt.x + 1, caretAt.y + caretH * 0.1f}, {caretAt.x + 1, caretAt.y + caretH * 0.9f}, ToU32(cc),
                      std::max(1.5f, k * 2));
    }
}

void DrawPicker(Ctx& c, const ui::ColorPicker& p, const Affine2& m, float alpha) {
    auto box = [&](engine::Rect r, Vector2& lo, Vector2& hi) {
        Vector2 a = m.Apply({r.x, r.y + r.height}), b = m.Apply({r.x + r.width, r.y});
        lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
        hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    auto withAlpha = [&](Color col) {
        col.a *= alpha;
        return ToU32(col);
    };
    Vector2 lo, hi;
    engine::Rect sq = p.squareArea();
    box(sq, lo, hi);
    Color hue = Color::HSVToRGB(p.hue(), 1, 1);
    // Colours go clockwise from the upper left. White to the hue across and black below make
    // saturation grow to the right and brightness upward, the same axes by which the mark is
    // placed.
    c.dl->AddRectFilledMultiColor(V(lo), V(hi), withAlpha(Color::white()), withAlpha(hue), withAlpha(Color::black()),
                                  withAlpha(Color::black()));
    Vector2 mark = m.Apply({sq.x + p.saturation() * sq.width, sq.y + p.brightness() * sq.height});
    float rad = std::max(4.0f, 7 * m.scale());
    c.dl->AddCircle(V(mark), rad, withAlpha(Color::white()), 20, 2.5f);
    c.dl->AddCircle(V(mark), rad + 1.5f, withAlpha({0, 0, 0, 0.6f}), 20, 1);
    engine::Rect hb = p.hueArea();
    // Six strips, because between neighbouring sixths of the hue circle only one channel changes
    // and a straight blend is right; a single strip from 0 to 1 would blend red with red.
    for (int i = 0; i < 6; ++i) {
        engine::Rect seg{hb.x, hb.y + hb.height * i / 6.0f, hb.width, hb.height / 6.0f};
        box(seg, lo, hi);
        ImU32 bottom = withAlpha(Color::HSVToRGB(i / 6.0f, 1, 1)), top = withAlpha(Color::HSVToRGB((i + 1) / 6.0f, 1, 1));
        c.dl->AddRectFilledMultiColor(V(lo), V(hi), top, top, bottom, bottom);
    }
    Vector2 ha = m.Apply({hb.x, hb.y + p.hue() * hb.height}), hbR = m.Apply({hb.x + hb.width, hb.y + p.hue() * hb.height});
    c.dl->AddRect({ha.x - 2, ha.y - 3}, {hbR.x + 2, hbR.y + 3}, withAlpha(Color::white()), 2, 0, 2);
}

Color TintFor(const GameObject* go, const ui::Graphic* g) {
    Color tint = Color::white();
    bool found = false;
    go->ForEachComponent<ui::Selectable>([&](const ui::Selectable* s) {
        // Only a Selectable on the same object counts, and the first enabled one that names this
        // graphic wins; without one the tint is white, which changes nothing.
        if (!found && s->enabled() && s->targetGraphic.get() == g) {
            tint = s->CurrentTint();
            found = true;
        }
    });
    return tint;
}

// Top-down from a root canvas with the parent's screen mapping, so that no widget walks up the
// tree for its own (see ObjectToScreen).
void DrawNode(Ctx& c, GameObject* go, float alpha, const Affine2& parentToScreen, bool rootCanvas) {
    if (!go->activeInHierarchy()) return;
    bool shown = true;
    go->ForEachComponent<ui::Canvas>([&](const ui::Canvas* cv) {
        // One disabled canvas hides the object with everything below it. `alpha` is this call's
        // own copy, so siblings are not affected.
        if (!shown || !cv->enabled()) {
            shown = false;
            return;
        }
        alpha *= Mathf::Clamp01(cv->alpha);
    });
    if (!shown) return;
    const Affine2 m = rootCanvas ? go->GetComponent<ui::Canvas>()->canvasToScreen()
                                 : parentToScreen * ui::LocalToParent(go->transform());
    auto* rect = go->GetComponent<ui::WidgetRect>();
    auto* mask = go->GetComponent<ui::RectMask>();
    bool clip = mask && mask->enabled() && rect;
    if (clip) {
        // ImGui clips to upright rectangles, so the mask's bounding box is used, cut down to the
        // clip already in force.
        ui::Quad q = rect->screenQuad();
        c.dl->PushClipRect(V(q.min()), V(q.max()), true);
    }
    if (rect && alpha > 0) {
        auto* outline = go->GetComponent<ui::Outline>();
        go->ForEachComponent<ui::Graphic>([&](ui::Graphic* g) {
            if (!g->enabled()) return;
            Color mod = TintFor(go, g);
            mod.a *= alpha * g->ownerAlpha;
            if (mod.a <= 0.002f) return;
            if (auto* img = dynamic_cast<ui::Image*>(g)) {
                Color col = Modulate(img->color, mod);
                if (col.a > 0.002f) DrawImage(c, *img, *rect, m, col);
                // Gets the widget's opacity without the image's own, so an image with a clear
                // colour can still show its outline.
                if (outline && outline->isActiveAndEnabled()) DrawImageOutline(c, *img, *rect, m, *outline, mod.a);
            } else if (auto* txt = dynamic_cast<ui::Text*>(g)) {
                bool caret = !c.carets.empty() && c.carets.count(txt);
                if (!txt->text.empty() || caret) DrawText(c, *txt, *rect, m, mod, outline, caret);
            }
        });
        if (auto* picker = go->GetComponent<ui::ColorPicker>(); picker && picker->enabled()) DrawPicker(c, *picker, m, alpha);
        if (auto* field = go->GetComponent<ui::InputField>(); field && field->isFocused() && field->textComponent)
            c.carets.insert(field->textComponent.get());
    }
    // Children go over their parent and inside its clip, so the clip is taken off only afterwards.
    for (Transform* ch : go->transform()->children()) DrawNode(c, ch->gameObject(), alpha, m, false);
    if (clip) c.dl->PopClipRect();
}

void DrawDropdownList(Ctx& c, const ui::Dropdown& d) {
    auto* rect = d.GetComponent<ui::WidgetRect>();
    if (!rect) return;
    float alpha = ui::Canvas::AlphaAt(d.gameObject());
    float k = rect->localToScreen().scale();
    Vector2 mouse = input::Input::mousePosition();
    int hover = d.ItemAt(mouse);
    // Needs at least one option, which the caller checks. The background spans from the first row
    // to the last.
    ui::Quad first = d.ItemQuad(0), last = d.ItemQuad(static_cast<int>(d.options.size()) - 1);
    Vector2 lo = first.min(), hi = last.max();
    Color bg = d.listColor;
    bg.a *= alpha;
    c.dl->AddRectFilled({lo.x, lo.y}, {hi.x, hi.y}, ToU32(bg), 6 * k);
    for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
        ui::Quad q = d.ItemQuad(i);
        Vector2 a = q.min(), b = q.max();
        if (i == hover || i == d.value()) {
            Color hl = d.highlightColor;
            hl.a *= alpha * (i == hover ? 1.0f : 0.45f);
            c.dl->AddRectFilled({a.x + 2, a.y + 1}, {b.x - 2, b.y - 1}, ToU32(hl), 4 * k);
        }
        float px = (b.y - a.y) * 0.45f;
        ImFont* f = Fonts::Pick("", false, px);
        Color tc = d.itemTextColor;
        tc.a *= alpha;
        const std::string& s = d.options[i].text;
        // Centred in the row by a text height of 1.16 times the size: in a row of 40, px is 18,
        // the height 20.9 and the gap above 9.6.
        c.dl->AddText(f, px, {a.x + 12 * k, (a.y + b.y - px * 1.16f) / 2}, ToU32(tc), s.c_str(), s.c_str() + s.size());
    }
}

}  // namespace

namespace {
bool AboveServiceScreens(const ui::Canvas* canvas) {
    return canvas->renderMode == ui::RenderMode::ScreenSpaceOverlay &&
           canvas->sortingOrder >= ui::Canvas::kAboveServiceScreens;
}
}  // namespace

UiRenderer::UiRenderer(TextureLookup lookup) : lookup_(std::move(lookup)) {}
// Defined here because destroying the layouts needs TextLayout complete.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(ImDrawList* dl) {
    DrawBelowServiceScreens(dl);
    DrawAboveServiceScreens(dl);
}

// Drawn first in every frame, so the frame count and the layout clean-up happen here.
void UiRenderer::DrawBelowServiceScreens(ImDrawList* dl) {
    // Old layouts are cleared at every 600th frame: one last drawn in frame 100 stays at 600, as
    // 700 is not below it, and goes at 1200.
    ++frame_;
    Ctx c{dl, lookup_, layouts_, frame_, {}};
    for (ui::Canvas* canvas : ui::Canvas::RootCanvases())
        if (!AboveServiceScreens(canvas)) DrawNode(c, canvas->gameObject(), 1, {}, true);
    // Texts gone or hidden for a few seconds give their layouts back.
    if (frame_ % 600 == 0)
        std::erase_if(layouts_, [this](const auto& kv) { return kv.second->lastDrawn + 600 < frame_; });
    // After the trees, so an open list covers their widgets and escapes the masks round its
    // dropdown.
    for (ui::Selectable* s : ui::Selectable::AllSelectables())
        if (auto* d = dynamic_cast<ui::Dropdown*>(s); d && d->isExpanded() && d->isActiveAndEnabled() && !d->options.empty())
            DrawDropdownList(c, *d);
}

void UiRenderer::DrawAboveServiceScreens(ImDrawList* dl) {
    // Does not advance the frame, so texts here carry the number set by DrawBelowServiceScreens.
    Ctx c{dl, lookup_, layouts_, frame_, {}};
    for (ui::Canvas* canvas : ui::Canvas::RootCanvases())
        if (AboveServiceScreens(canvas)) DrawNode(c, canvas->gameObject(), 1, {}, true);
}

}  // namespace engine::render
