#pragma once

namespace plyfold {

// The small enumerations the paint textures and commands share.
enum class DaubCoord { First = 0, Second = 1, Third = 2, Fourth = 3 };
enum class DaubUndoRedo { None = 0, FullTextureCopy = 1, LocalCommandCopy = 2 };
enum class DaubSaveLoad { Manual = 0, Automatic = 1, SemiManual = 2 };
enum class DaubMipMaps { Auto = 0, On = 1, Off = 2 };
enum class DaubExisting { Ignore = 0, Use = 1, UseAndKeep = 2 };
enum class DaubConversion { None = 0, Normal = 1, Premultiply = 2 };
enum class DaubChannel { Red = 0, Green = 1, Blue = 2, Alpha = 3 };
enum class DaubActivation { Awake = 0, OnEnable = 1, Start = 2, Manual = 3 };
enum class DaubUseMesh { AsIs = 0, AutoSeamFix = 1 };

// -1 in a sampler field: take the start picture's setting.
inline constexpr int kDaubAuto = -1;

}  // namespace plyfold
