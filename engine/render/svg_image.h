#pragma once
// Vector pictures: an SVG file of the asset root rasterized into an engine::Image at a given size
// (SDL2_image's vector loader). Icon sprites use it; the pixels are made once per sprite size and the
// renderer keeps the texture, so a drawn frame never rasterizes again.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Image;

// The SVG at a resource path drawn into a width x height image (sizes clamped to 1..2048); null with
// a logged reason when the file is missing, refused or not a picture.
std::shared_ptr<Image> RasterizeSvg(std::string_view resourcePath, int width, int height);

// The resource path of an icon name: "Weapons/pistol" -> "icons/Weapons/pistol.svg".
std::string IconPath(std::string_view icon);
// Whether the asset root holds that icon (an empty or unsafe name: false).
bool IconExists(std::string_view icon);

}  // namespace engine
