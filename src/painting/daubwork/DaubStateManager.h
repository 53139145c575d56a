#pragma once

namespace plyfold {

// Undo and redo over every enabled paint texture at once; a disabled texture (the special-paint
// maps until a special tool is chosen) keeps its picture and history out of it.
class DaubStateManager {
public:
    // The history position of the first enabled paint texture; 0 when there is none.
    static int StateIndex();
    static bool CanUndo();
    static bool CanRedo();
    static void StoreAllStates();
    static void UndoAll();
    static void RedoAll();
    static void ClearAllStates();
};

}  // namespace plyfold
