/*
 * Declares the sheet's tabs, tables and filters, and the three event streams through which it
 * reports choices. A tab, filter or axis call changes the state held here, and the refresh methods
 * take it from there to the display lists and cells. A chosen cell leaves through a private
 * subject as an observable, while a selection made in the world comes in through OnSelectDeco,
 * OnSelectEntity or SelectAnimal. Fields hands the wired references and the axes to a visitor; the
 * lists, filters and selections are working state outside it.
 */
#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "modes/ActiveDecoData.h"
#include "modes/PlyfoldDeco.h"
#include "ui/TweenAnimation.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// A forward declaration is enough here, because ShouldShowAnimal takes the config by reference and
// no inline body looks inside it.
struct PlyfoldAnimalConfig;

// The bottom sheet of decoration mode: the animals tab lists every owned animal copy by island,
// event or gacha group, the decorations tab every owned decoration copy by category, each as one
// row or a five-column grid. Choosing a cell selects or adds that copy through the view
// controller; a selection in the world marks its cell.
class SelectDecoPanel : public ViewPanel {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    // OnPanelButtonClick receives a plain int, so these numbers are the contract between a button
    // and its action. Inserting a value in the middle would shift the meaning of those after it;
    // add new ones at the end.
    enum class ButtonIndex : int {
        Instruction = 0,
        Template = 1,
        Overview = 2,
        DragToggle = 3,
        DecoExtendToggle = 4,
        PaintableExtendToggle = 5
    };
    using AnimalCopy = std::pair<std::string, int>;  // (animal config id, copy index)

    // These references are wired through Fields, so a renamed or added one has to be changed there
    // too.
    engine::Ref<SelectableCellContainer> tabs;
    engine::Ref<SelectableCellContainer> decoTypeTabs;
    engine::Ref<UIElementTableViewController> decoGridTableViewController;
    engine::Ref<UIElementTableViewController> decoHorizontalTableViewContainer;
    engine::Ref<SelectableCellContainer> paintableFilterTabs;
    engine::Ref<SelectableCellContainer> paintableCellContainer;
    engine::Ref<TweenAnimation> topTween;
    engine::Ref<TweenAnimation> bottomTween;
    // Three separate values, starting horizontal: setting one does not carry over to the others,
    // so code that switches the layout must keep them in step.
    Axis currentAxis = Axis::Horizontal;
    Axis decoAxis = Axis::Horizontal;
    Axis paintableAxis = Axis::Horizontal;
    std::vector<std::string> decoTabs;
    // Entries are shared with whoever receives them from DecoCellSelectedAsObservable, so a
    // subscriber that keeps one still holds valid data after this list is rebuilt.
    std::vector<std::shared_ptr<ActiveDecoData>> displayDecoList;
    std::vector<std::pair<std::string, bool>> paintableFilterList;  // (name, is island)
    // One entry per copy, not per animal: two copies of one id appear as (id, 0) and (id, 1), so
    // the id alone does not identify a cell.
    std::vector<AnimalCopy> displayAnimalDataList;
    std::string selectedPaintableType;
    engine::Ref<engine::ScrollView> paintableScrollRect;
    engine::Ref<engine::GridLayoutGroup> paintableGridLayoutGroup;
    std::string currentDecoTab = "all";
    // The two filters are independent, so narrowing the decorations leaves the animal list as it
    // was.
    bool filterActivedDeco = false;
    bool filterActivedAnimal = false;
    bool unlockDecoration = false;
    bool shown = false;
    engine::Ref<PlyfoldAnimalEntity> selectedAnimal;
    engine::Ref<PlyfoldDeco> selectedDeco;

    void Initialize() override;
    engine::Sequence Show(bool isShow, bool callEvent) override;
    bool OnPanelButtonClick(int btnIdx) override;

    void ChangeTab(int tabIndex);
    void DeselectAll();
    void RefreshDecoData();
    void RefreshPaintable(bool rebuildFilterTabs);
    void RefreshPaintableTypes();
    void ChangeDecoTab(const std::string& name);
    void ChangePaintableTypeTab(const std::string& name);
    void FilterActivedDeco(bool on);
    void FilterActivedAnimal(bool on);
    void SwitchTableAxis(Axis axis);
    void OnSelectDeco(PlyfoldDeco* deco);
    void OnSelectEntity(engine::GameObject* selected);
    void SelectAnimal(PlyfoldAnimalEntity* entity);
    // Whether the current animal filter lists the animal.
    bool ShouldShowAnimal(const PlyfoldAnimalConfig& config) const;

    // Subscribers get an observable and not the subject, so events can be raised from inside the
    // panel alone.
    engine::rx::Observable<std::shared_ptr<ActiveDecoData>> DecoCellSelectedAsObservable() { return decoCellSelected_.AsObservable(); }
    engine::rx::Observable<AnimalCopy> AnimalCellSelectedAsObservable() { return animalCellSelected_.AsObservable(); }
    engine::rx::Observable<int> OnTabChangedAsObservable() { return tabChanged_.AsObservable(); }
    UIElementTableViewController* GetCurrentDecoTableViewController() const;
    int CurrentMainTab() const;

    template <class V>
    void Fields(V& v) {
        // The base class's fields are visited first, then those of this class, so both sets reach
        // the same visitor.
        ViewPanel::Fields(v);
        v.Field("tabs", tabs);
        v.Field("decoTypeTabs", decoTypeTabs);
        v.Field("decoGridTableViewController", decoGridTableViewController);
        v.Field("decoHorizontalTableViewContainer", decoHorizontalTableViewContainer);
        v.Field("paintableFilterTabs", paintableFilterTabs);
        v.Field("paintableCellContainer", paintableCellContainer);
        v.Field("topTween", topTween);
        v.Field("bottomTween", bottomTween);
        v.Field("currentAxis", currentAxis);
        v.Field("decoAxis", decoAxis);
        v.Field("paintableAxis", paintableAxis);
    }

protected:
    void RefreshLayout() override;
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;

private:
    // Takes a table row, whereas SetupAnimalCell takes the index of a single cell; the two numbers
    // are not interchangeable.
    void SetupDecoCell(int row, UIElementTableCell* cell);
    void SetupAnimalCell(int index, UIElementCell* cell);
    void SelectDeco(PlyfoldDeco* deco);
    void OnMainTabChanged(int tabIndex);
    void AppendWaitForTweens(engine::Sequence& sequence) const;

    engine::rx::Subject<std::shared_ptr<ActiveDecoData>> decoCellSelected_;
    engine::rx::Subject<AnimalCopy> animalCellSelected_;
    engine::rx::Subject<int> tabChanged_;
    // Cell subscriptions are kept apart by kind, so one group can be dropped when its cells are
    // rebuilt without silencing the other.
    engine::rx::CompositeDisposable decoCellDisposables_;
    engine::rx::CompositeDisposable animalCellDisposable_;
    int lastMainTab_ = 0;
};

}  // namespace plyfold

// The enumerators are listed again by name, so one added to the enum has to be added here as well.
// The macro stands outside the namespace, hence the qualified names.
ENGINE_DESCRIBE_ENUM(plyfold::SelectDecoPanel::Axis, Horizontal, Vertical)
ENGINE_DESCRIBE_ENUM(plyfold::SelectDecoPanel::ButtonIndex, Instruction, Template, Overview, DragToggle,
                     DecoExtendToggle, PaintableExtendToggle)
