#pragma once

// Window designs are written in twips, as the element tables were measured;
// at 96 dots per inch fifteen twips make one pixel.
namespace toolkit {

constexpr int px(int twips) { return twips / 15; }

}  // namespace toolkit
