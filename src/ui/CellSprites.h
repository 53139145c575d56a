#pragma once

namespace engine {
class GameObject;
}

namespace plyfold {

// Cells are copies of an authored template, and a copy carries the template's fields only: an
// image whose sprite the game found in the bundles when the page was placed (a name the
// built-in content lacks) would come out of the copy without it and draw a white rectangle.
// Copies made this way get the sprites their template's images hold.
class CellSprites {
public:
    // The two hierarchies must be the template and its fresh copy; any other pair is left alone.
    static void CarryOver(const engine::GameObject& original, engine::GameObject& copy);
};

}  // namespace plyfold
