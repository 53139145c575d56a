#pragma once

namespace plyfold {

// The base of every section of the save record. A section is a value member of the record and
// is never none: a stored JSON null for a section reads as a new, empty section, so that its owner
// never meets a missing section.
struct GameSaveSection {};

}  // namespace plyfold
