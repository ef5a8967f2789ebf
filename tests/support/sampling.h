#pragma once
// Sampling a picture at a chosen grid size, for the tests of the height grid
// and the texture.

#include "model/arith16.h"
#include "model/height_sampling.h"
#include "model/model_state.h"

#include <QColor>
#include <QImage>

namespace veldrake::test {

// The background transparent test pictures are seen on: white, as in the
// window's source picture box.
inline const QColor kWhiteBackground{255, 255, 255};

// Fills the grid 0..N x 0..N of `state` from `picture`.
inline void SampleAt(ModelState &state, const QImage &picture, Int16 lastIndex, bool invert = false)
{
    state.Model.LastIndex = lastIndex;
    state.Model.InvertHeights = invert;
    GenModel(state, PictureReader(picture, kWhiteBackground));
}

} // namespace veldrake::test
