/*
 * Assembles ready-made widgets from objects, rectangles, images and texts. CreateRect and
 * CreateStretched make the bare rectangles, CreateImage and CreateText add a graphic, and the
 * control builders stack these into a small tree, add the control component to its root object and
 * hand it handles to its parts. Proportions such as corner radii, paddings and font sizes are
 * mostly derived from the Place's size, so a control scales with its height. Child names are fixed
 * strings, several of them promised by the header.
 */
#include "ui/WidgetFactory.h"

#include "core/GameObject.h"

namespace engine::ui {

namespace {

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Canvas* CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    Engine::BuildScope scope;
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<WidgetRect>();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

WidgetRect* CreateRect(const std::string& name, Transform* parent, const Place& p) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<WidgetRect>();
    r->SetAnchors(p.anchor, p.anchor);
    r->SetPivot(p.pivot);
    r->SetSizeDelta(p.size);
    // Placed last, so the local position is worked out from the final anchors and pivot. This also
    // records the reference that later layout passes compare against.
    r->SetAnchoredPosition(p.position);
    return r;
}

WidgetRect* CreateStretched(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<WidgetRect>();
    r->StretchToParent();
    return r;
}

Image* CreateImage(const std::string& name, Transform* parent, const Place& p, Color color, const std::string& sprite) {
    Engine::BuildScope scope;
    auto* img = CreateRect(name, parent, p)->gameObject()->AddComponent<Image>();
    img->color = color;
    // With no sprite name, SetSprite is not called and the image is styled by its colour alone.
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, const Place& p, const std::string& text, float fontSize,
                 Color color, TextAnchor alignment) {
    Engine::BuildScope scope;
    auto* t = CreateRect(name, parent, p)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, const Place& p, const std::string& label, Color color) {
    Engine::BuildScope scope;
    Image* bg = CreateImage(name, parent, p, color);
    // The shorter side sets the rounding: a 260 by 80 button gets a radius of 17.6.
    bg->cornerRadius = std::min(p.size.x, p.size.y) * 0.22f;
    GameObject* go = bg->gameObject();
    auto* b = go->AddComponent<Button>();
    b->targetGraphic = Handle<Graphic>(bg);
    WidgetRect* lr = CreateStretched("Text", go->transform());
    // Text turns its own raycastTarget off, so the label filling the button does not take the
    // pointer from it.
    auto* t = lr->gameObject()->AddComponent<Text>();
    t->text = label;
    // An 80 high button gets 33.6; from a height of about 95 the cap of 40 applies.
    t->fontSize = std::min(p.size.y * 0.42f, 40.0f);
    t->font = "DejaVuSans-Bold";
    t->color = Palette::buttonText;
    t->alignment = TextAnchor::MiddleCenter;
    t->wrap = false;
    return b;
}

Toggle* CreateToggle(const std::string& name, Transform* parent, const Place& p, const std::string& label, bool isOn) {
    Engine::BuildScope scope;
    // A clear image over the whole row, so a tap on the label flips it too.
    GameObject* go = CreateImage(name, parent, p, {0, 0, 0, 0})->gameObject();
    float box = p.size.y;
    // The box is a square as high as the row, pinned to the left edge at mid-height. For a 300 by
    // 40 row the box is 40, the check mark 24, and the label starts at 52 and is 248 wide.
    Image* bg = CreateImage("Background", go->transform(), {{box, box}, {0, 0}, {0, 0.5f}, {0, 0.5f}}, Palette::field);
    bg->cornerRadius = box * 0.2f;
    Image* mark = CreateImage("Checkmark", bg->transform(), {{box * 0.6f, box * 0.6f}}, Palette::fill);
    mark->cornerRadius = box * 0.12f;
    mark->raycastTarget = false;
    CreateText("Label", go->transform(), {{p.size.x - box * 1.3f, p.size.y}, {box * 1.3f, 0}, {0, 0.5f}, {0, 0.5f}}, label,
               p.size.y * 0.55f, Palette::text, TextAnchor::MiddleLeft);
    auto* t = go->AddComponent<Toggle>();
    t->targetGraphic = Handle<Graphic>(bg);
    t->graphic = Handle<Graphic>(mark);
    // Must follow the assignment of graphic, since this call sets the check mark's alpha. The
    // quiet setter keeps construction from firing onValueChanged.
    t->SetIsOnWithoutNotify(isOn);
    return t;
}

Slider* CreateSlider(const std::string& name, Transform* parent, const Place& p, float min, float max, float value) {
    Engine::BuildScope scope;
    Image* track = CreateImage(name, parent, p, Palette::track);
    track->cornerRadius = p.size.y * 0.5f;
    GameObject* go = track->gameObject();
    WidgetRect* fillArea = CreateStretched("Fill Area", go->transform());
    WidgetRect* fill = CreateStretched("Fill", fillArea->transform());
    auto* fillImg = fill->gameObject()->AddComponent<Image>();
    fillImg->color = Palette::fill;
    fillImg->cornerRadius = p.size.y * 0.5f;
    // The fill is decoration; the pointer should reach the track beneath it, which belongs to the
    // slider's object.
    fillImg->raycastTarget = false;
    WidgetRect* handleArea = CreateStretched("Handle Slide Area", go->transform());
    WidgetRect* handle = CreateRect("Handle", handleArea->transform(), {{p.size.y * 1.5f, 0}});
    // Anchored along the whole left edge, the handle takes the track's height plus its sizeDelta.
    // With a track 20 high it is 30 wide and 20 + 10 = 30 high, and the radius of 15 makes it a
    // circle. The size given at creation is replaced here.
    handle->SetAnchors({0, 0}, {0, 1});
    handle->SetSizeDelta({p.size.y * 1.5f, p.size.y * 0.5f});
    auto* hImg = handle->gameObject()->AddComponent<Image>();
    hImg->color = Color::white();
    hImg->cornerRadius = p.size.y * 0.75f;
    auto* s = go->AddComponent<Slider>();
    s->targetGraphic = Handle<Graphic>(hImg);
    s->fillRect = Handle<WidgetRect>(fill);
    s->handleRect = Handle<WidgetRect>(handle);
    // The range goes in before the value because a new slider spans 0 to 1. Both follow the fill
    // and handle assignments, so the slider already has its parts when its value is set.
    s->SetRange(min, max);
    s->SetValueWithoutNotify(value);
    return s;
}

ScrollView* CreateScrollView(const std::string& name, Transform* parent, const Place& p, Vector2 contentSize,
                             bool horizontal, bool vertical) {
    Engine::BuildScope scope;
    Image* bg = CreateImage(name, parent, p, Palette::panel);
    GameObject* go = bg->gameObject();
    WidgetRect* view = CreateStretched("Viewport", go->transform());
    view->gameObject()->AddComponent<RectMask>();
    // Anchor and pivot are both the top left corner, so content and viewport start with those
    // corners together, and content larger than the viewport runs on to the right and downwards.
    WidgetRect* content = CreateRect("Content", view->transform(), {contentSize, {}, {0, 1}, {0, 1}});
    auto* sv = go->AddComponent<ScrollView>();
    sv->content = Handle<WidgetRect>(content);
    sv->viewport = Handle<WidgetRect>(view);
    sv->horizontal = horizontal;
    sv->vertical = vertical;
    return sv;
}

InputField* CreateInputField(const std::string& name, Transform* parent, const Place& p, const std::string& placeholder,
                             ContentType type) {
    Engine::BuildScope scope;
    Image* bg = CreateImage(name, parent, p, Palette::field);
    bg->cornerRadius = p.size.y * 0.18f;
    GameObject* go = bg->gameObject();
    float pad = p.size.y * 0.3f;
    // Both texts share one layout so that the placeholder sits exactly where typed text appears.
    // For a field 50 high the padding is 15 on each side, which leaves the text 30 narrower than
    // the field.
    auto label = [&](const char* n, Color c) {
        WidgetRect* r = CreateStretched(n, go->transform());
        r->SetOffsetMin({pad, 0});
        r->SetOffsetMax({-pad, 0});
        auto* t = r->gameObject()->AddComponent<Text>();
        t->fontSize = p.size.y * 0.45f;
        t->color = c;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
        return t;
    };
    Text* ph = label("Placeholder", Palette::placeholder);
    ph->text = placeholder;
    Text* txt = label("Text", Palette::fieldText);
    auto* f = go->AddComponent<InputField>();
    f->targetGraphic = Handle<Graphic>(bg);
    f->textComponent = Handle<Text>(txt);
    f->placeholder = Handle<Graphic>(ph);
    f->SetContentType(type);
    // Runs last, once both texts and the content type are in place.
    f->UpdateLabel();
    return f;
}

Dropdown* CreateDropdown(const std::string& name, Transform* parent, const Place& p, const std::vector<std::string>& options) {
    Engine::BuildScope scope;
    Image* bg = CreateImage(name, parent, p, Palette::field);
    bg->cornerRadius = p.size.y * 0.18f;
    GameObject* go = bg->gameObject();
    WidgetRect* lr = CreateStretched("Label", go->transform());
    lr->SetOffsetMin({p.size.y * 0.3f, 0});
    // The right inset equals the height, which reserves the square the arrow occupies. At a height
    // of 50 the caption is inset 15 on the left and 50 on the right.
    lr->SetOffsetMax({-p.size.y, 0});
    auto* label = lr->gameObject()->AddComponent<Text>();
    label->fontSize = p.size.y * 0.45f;
    label->color = Palette::fieldText;
    label->alignment = TextAnchor::MiddleLeft;
    label->wrap = false;
    CreateText("Arrow", go->transform(), {{p.size.y, p.size.y}, {0, 0}, {1, 0.5f}, {1, 0.5f}}, "\xE2\x96\xBC",
               p.size.y * 0.4f, Shade(Palette::fieldText, 1.6f), TextAnchor::MiddleCenter);
    auto* d = go->AddComponent<Dropdown>();
    d->targetGraphic = Handle<Graphic>(bg);
    // The caption is linked before the options are added, so the dropdown already has its label
    // when they arrive.
    d->captionText = Handle<Text>(label);
    d->AddOptions(options);
    return d;
}

ColorPicker* CreateColorPicker(const std::string& name, Transform* parent, const Place& p) {
    Engine::BuildScope scope;
    Image* bg = CreateImage(name, parent, p, {0, 0, 0, 0});  // takes the pointer over the whole picker
    auto* picker = bg->gameObject()->AddComponent<ColorPicker>();
    // Unlike the other controls here, the picker gets no target graphic; its background is fully
    // transparent and serves only for hits.
    picker->targetGraphic = Handle<Graphic>();
    return picker;
}

}  // namespace engine::ui
