#pragma once
// Offscreen pictures of what a test drew: where they are kept, and whether they show anything.
#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace test_support {

// Graphics drawn offscreen by the software renderer with these options (the backend set to
// Offscreen); null where this machine has no offscreen renderer, for the test to skip.
std::unique_ptr<engine::Graphics> OffscreenGraphics(engine::GraphicsOptions options = {});

// How many distinct colours (five bits a channel) a sample of the drawn frame finds, one pixel
// every step pixels across and down: a blank or one-colour screen gives one or two.
int DistinctColours(engine::Graphics& graphics, int step = 16);

// The file for the picture name.png: in the folder the environment variable keepVariable names
// when it is set (so a developer can keep and look at them), else in folder.
std::string PictureFile(const char* keepVariable, const std::string& folder, const std::string& name);

}  // namespace test_support
