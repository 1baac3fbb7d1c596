#pragma once
// The printed pictures of the bikes: body wraps (liveries), rim designs, tyre treads, brake discs
// and sprocket prints, in the lists the assembler's fields name (rcTextures, ArRimTexture,
// RctireSpectexture...). Each entry is a recipe in assets/bikes/wraps.json, painted by
// WrapPainter the first time it is used and kept for the rest of the run; an entry is the same
// picture object every time, so materials that wear it can be compared with it.
//
//   {"body": {"rcTextures": [{"style": "stripes", "c": ["1E5AD2", "FFFFFF", "E02828"],
//                             "num": "27", "word": "APEX", "seed": 3}, ...], ...},
//    "rims": {"rcRimTexture": [{"style": "split", "spokes": 5, "c": [rim, spokes, hub, tape]}, ...]},
//    "tyres": {"Rctire": [{"style": "sport"}, ...]},       // three maps each: Texture, Spectexture, NormalTexture
//    "disks": {"diskTextures": [...]}, "sprockets": {"sprocketTextures": [...]}}
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/Texture.h"

class BikeTextureList {
public:
    enum class Kind { Body, Rim, TyreMain, TyreSpec, TyreNormal, Disk, Sprocket };

    BikeTextureList() = default;
    BikeTextureList(std::string name, Kind kind, std::vector<nlohmann::json> recipes)
        : name_(std::move(name)), kind_(kind), recipes_(std::move(recipes)), made_(recipes_.size()) {}

    const std::string& name() const { return name_; }
    int size() const { return static_cast<int>(recipes_.size()); }
    bool Has(int k) const { return k >= 0 && k < size(); }
    // Entry k, painted on first use; null outside the list.
    engine::render::Sprite At(int k) const;

private:
    std::string name_;
    Kind kind_ = Kind::Body;
    std::vector<nlohmann::json> recipes_;
    mutable std::vector<engine::render::Sprite> made_;
};

class BikeTextures {
public:
    // The lists of the assets' wraps file, read once; a missing or broken file gives empty lists
    // (with a log line), and the bikes keep their plain paints.
    static const BikeTextures& Get();
    // A list by its field name; an empty list for a name the file lacks.
    const BikeTextureList& List(std::string_view name) const;

    // Reads the lists from the file's text (tests give their own).
    static BikeTextures FromJson(const nlohmann::json& file);

private:
    std::map<std::string, BikeTextureList, std::less<>> lists_;
};
