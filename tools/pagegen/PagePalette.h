/*
 * Holds the colours the pages share as constant colour records, which can be passed wherever a
 * widget takes a colour. Being inline, each is a single object however many sources include it.
 */
#pragma once

#include "pagegen/PageValue.h"

namespace plyfold::pagegen {

// The paper look the pages share.
inline const PageValue kInk = PageValue::Colour(0.24f, 0.2f, 0.17f);
inline const PageValue kPaper = PageValue::Colour(0.98f, 0.95f, 0.88f);
inline const PageValue kCard = PageValue::Colour(0.93f, 0.88f, 0.78f);
// The one translucent colour here: alpha 0.45 lets what lies behind show through.
inline const PageValue kDim = PageValue::Colour(0.05f, 0.05f, 0.1f, 0.45f);
inline const PageValue kWhite = PageValue::Colour(1, 1, 1);
inline const PageValue kGreen = PageValue::Colour(0.42f, 0.74f, 0.45f);
inline const PageValue kBlue = PageValue::Colour(0.36f, 0.55f, 0.85f);
inline const PageValue kGold = PageValue::Colour(0.93f, 0.73f, 0.3f);
inline const PageValue kGrey = PageValue::Colour(0.62f, 0.64f, 0.68f);
inline const PageValue kBarBack = PageValue::Colour(0.82f, 0.77f, 0.68f);

}  // namespace plyfold::pagegen
