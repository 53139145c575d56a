#pragma once

namespace plyfold {

// Registers the list and table components (cells, cell containers, table views and table
// controllers), so that scene files and templates can hold them and cells can be copied.
class UIToolkitTypes {
public:
    static void Register();
};

}  // namespace plyfold
