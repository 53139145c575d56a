/*
 * Gives each list and table component a string name in the engine's component registry. It is one
 * flat run of calls without any state of its own, and it has to run before anything looks one of
 * these components up by name.
 */
#include "ui/UIToolkitTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"
#include "ui/UICellObjectPool.h"
#include "ui/ButtonTableCell.h"
#include "ui/ButtonUICell.h"
#include "ui/EnhancedUIElementCellContainer.h"
#include "ui/GridTableView.h"
#include "ui/HorizontalTableView.h"
#include "ui/MultiItemCell.h"
#include "ui/SelectableCell.h"
#include "ui/SelectableTableCell.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementCellToggle.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/VerticalTableView.h"

namespace plyfold {

void UIToolkitTypes::Register() {
    using engine::ComponentTypes;
    // The string is separate from the C++ class name. Renaming the class leaves stored names
    // valid, but changing the string would cut off scene files and templates that hold the old
    // one.
    ComponentTypes::Register<ButtonUICell>("plyfold.ButtonUICell");
    ComponentTypes::Register<SelectableCell>("plyfold.SelectableCell");
    ComponentTypes::Register<UIElementCell>("plyfold.UIElementCell");
    ComponentTypes::Register<UIElementCellContainer>("plyfold.UIElementCellContainer");
    ComponentTypes::Register<EnhancedUIElementCellContainer>("plyfold.EnhancedUIElementCellContainer");
    ComponentTypes::Register<MultiItemCell>("plyfold.MultiItemCell");
    ComponentTypes::Register<UIElementCellToggle>("plyfold.UIElementCellToggle");
    // Base and derived cells are registered one by one, since an entry covers just the exact type
    // given. UITableCell has no entry because its Reset is pure virtual and it cannot be created.
    ComponentTypes::Register<TableViewCell>("plyfold.TableViewCell");
    ComponentTypes::Register<ButtonTableCell>("plyfold.ButtonTableCell");
    ComponentTypes::Register<SelectableTableCell>("plyfold.SelectableTableCell");
    ComponentTypes::Register<UIElementTableCell>("plyfold.UIElementTableCell");
    ComponentTypes::Register<TableView>("plyfold.TableView");
    ComponentTypes::Register<VerticalTableView>("plyfold.VerticalTableView");
    ComponentTypes::Register<HorizontalTableView>("plyfold.HorizontalTableView");
    ComponentTypes::Register<GridTableView>("plyfold.GridTableView");
    // The controller is registered as this concrete class. The template it builds on has no entry,
    // as a class template is not a type until its cell type is filled in.
    ComponentTypes::Register<UIElementTableViewController>("plyfold.UIElementTableViewController");
}

}  // namespace plyfold
