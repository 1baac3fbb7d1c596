/*
 * Turns the wraps file into named recipe lists and paints an entry when it is first asked for. Get
 * parses the file on its first call, List finds a list by name, and At paints and caches one
 * picture. All groups share one map, so a name used again by a later group replaces the earlier
 * list.
 */
#include "bike/BikeTextures.h"

#include "bike/NodeBuilder.h"
#include "bike/WrapPainter.h"
#include "core/Log.h"
#include "device/Folders.h"

using Json = nlohmann::json;

engine::render::Sprite BikeTextureList::At(int k) const {
    if (!Has(k)) return nullptr;
    auto& made = made_[static_cast<size_t>(k)];
    // The index goes into the picture's name, as in "rcTextures#3". A null result is not
    // remembered, so the next call paints again.
    if (!made) made = WrapPainter::Paint(kind_, recipes_[static_cast<size_t>(k)], name_ + "#" + std::to_string(k));
    return made;
}

namespace {

// File order is kept, so entry k is the k-th recipe; anything but an array gives an empty list.
std::vector<Json> Recipes(const Json& list) {
    std::vector<Json> out;
    if (list.is_array())
        for (const Json& r : list) out.push_back(r);
    return out;
}

}  // namespace

BikeTextures BikeTextures::FromJson(const Json& file) {
    using K = BikeTextureList::Kind;
    BikeTextures t;
    // Get relies on this when the file can't be read: it passes a null value and receives no
    // lists.
    if (!file.is_object()) return t;
    auto group = [&](const char* key, K kind) {
        auto g = file.find(key);
        if (g == file.end() || !g->is_object()) return;
        for (const auto& [name, list] : g->items()) t.lists_[name] = BikeTextureList(name, kind, Recipes(list));
    };
    group("body", K::Body);
    group("rims", K::Rim);
    group("disks", K::Disk);
    group("sprockets", K::Sprocket);
    // A tyre set is three lists of the same treads: the picture, its shine and its relief.
    if (auto g = file.find("tyres"); g != file.end() && g->is_object())
        for (const auto& [set, spec] : g->items()) {
            // Exactly three names are needed because they pair by position with the three kinds
            // below; a bad set is skipped and the others still load.
            if (!spec.is_object() || !spec.contains("lists") || !spec["lists"].is_array() || spec["lists"].size() != 3) {
                engine::log::Warn("bike wraps: tyre set '{}' needs three list names", set);
                continue;
            }
            const K kinds[] = {K::TyreMain, K::TyreSpec, K::TyreNormal};
            for (size_t i = 0; i < 3; ++i) {
                // A name that is not text becomes the set's name plus its position: entry 1 of
                // "Rctire" becomes "Rctire1".
                std::string name = spec["lists"][i].is_string() ? spec["lists"][i].get<std::string>() : set + std::to_string(i);
                // All three lists get the same recipes, so one index means the same tread in each.
                t.lists_[name] = BikeTextureList(name, kinds[i], Recipes(spec.value("recipes", Json())));
            }
        }
    return t;
}

const BikeTextures& BikeTextures::Get() {
    static const BikeTextures textures = [] {
        auto file = NodeBuilder::ReadFile(engine::device::Folders::AssetsFolder() / "bikes" / "wraps.json");
        if (!file) engine::log::Error("bike wraps are missing; bikes keep their plain paints");
        return FromJson(file ? *file : Json());
    }();
    return textures;
}

const BikeTextureList& BikeTextures::List(std::string_view name) const {
    // Static, so the returned reference stays valid after the call.
    static const BikeTextureList empty;
    auto it = lists_.find(name);
    return it == lists_.end() ? empty : it->second;
}
