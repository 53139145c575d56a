/*
 * Lays out three page templates as node trees and returns the text that PageBuilder writes for
 * them. A method sets the root canvas's sorting order, adds nodes, numbers the parts in slots
 * counted per kind (text, button, icon, switch), and finally sets page properties that refer to
 * nodes by name. Nothing is kept between the methods, so they can run in any order. Within a page,
 * the names given to nodes must match the ones in its references and switches.
 */
#include "pagegen/TutorialPages.h"

#include "pagegen/PageBuilder.h"
#include "pagegen/PageLook.h"

#include <vector>

namespace plyfold::pagegen {
namespace {

using namespace look;

// Above every other layer; the lifted target stands at 101 over the overlay, the pointer over it,
// and the tip and the dialog over all of them.
constexpr int kOverlayOrder = 100;
constexpr int kPointerOrder = 102;
constexpr int kPopupOrder = 103;

PageValue Vec2(float x, float y) { return PageValue::Record({{"x", x}, {"y", y}}); }

// The bubble's place beside the target, by where the target stands: left, middle, right of the
// screen's middle band, each low (bubble above the target) or high (bubble below it).
PageValue BubblePlaces() {
    // The list position is the placement's state number: 0 to 2 sit above the target with x at
    // 280, 0 and -280, and 3 to 5 repeat that below it. A centred bubble of 560 by 200 at (280,
    // 300) covers x 0 to 560 and y 200 to 400, so a target on the left gets a bubble that runs to
    // the right. Both offsets repeat the position because MsgPlace itself has no size; changing
    // the loop order renumbers the placements.
    std::vector<PageValue> places;
    for (float y : {300.0f, -300.0f})
        for (float x : {280.0f, 0.0f, -280.0f})
            places.push_back(PageValue::Record({{"anchoredPosition", Vec2(x, y)},
                                                {"anchorMin", Vec2(0.5f, 0.5f)},
                                                {"anchorMax", Vec2(0.5f, 0.5f)},
                                                {"offsetMin", Vec2(x, y)},
                                                {"offsetMax", Vec2(x, y)},
                                                {"pivot", Vec2(0.5f, 0.5f)}}));
    return PageValue::List(std::move(places));
}

}  // namespace

std::string TutorialPages::TutorialFingerPanel() {
    PageBuilder page("TutorialFingerPanel", "plyfold.TutorialFingerPanel");
    page.root().Set("engine.Canvas", "sortingOrder", kOverlayOrder);
    PageNode& root = page.root();

    // The blocker catches taps so that they don't reach the screens underneath. The clear button
    // comes after it among the root's children and so lies over it; switches 3 and 9 turn the two
    // on separately.
    root.Panel("Blocker", kDim).Fill().Set("engine.Image", "raycastTarget", true).IconSlot(0);
    root.Button("FullScreenButton", kClear, "").Fill().ButtonSlot(0);
    // The middle band the bubble placement is measured against.
    root.Child("DirectionRef").Anchors({0.3f, 0.0f}, {0.7f, 0.6f}, {0, 0}, {0, 0});

    // Finger, arrow and bubble hang from this zero-size node, so moving it carries them all along.
    // Its own canvas order of 102 lifts them over a target at 101, while the blocker stays at the
    // root's 100.
    PageNode& anchor = root.Child("Anchor").At(0, 0, 0, 0).With("engine.Canvas", {{"overrideSorting", true}, {"sortingOrder", kPointerOrder}});
    // The finger rests below and right of the target's centre, a gesture per state.
    PageNode& finger = anchor.Child("Finger").At(0, 0, 0, 0);
    const std::vector<std::pair<std::string, PageValue>> gestures{
        {"FingerTap", kGold}, {"FingerDrag", kGreen}, {"FingerZoom", kBlue}, {"FingerPan", kGold}, {"FingerDraw", kInk}};
    // Filled in step with the marks, so a gesture's position in the table above is its state in
    // FingerTypeSwitch: FingerTap is 0 and FingerDraw is 4. The empty FingerIdle node comes last
    // as state 5, which has no picture to show.
    std::vector<PageValue> gestureRefs;
    for (const auto& [name, colour] : gestures) {
        // The tip's offset is relative to its mark: (46, -46) plus (-28, 28) puts it at (18, -18)
        // from the target, nearer to it than the mark's centre. Neither image takes raycasts, or
        // the finger would swallow taps meant for the target below it.
        PageNode& mark = finger.Image(name, "ui/frames/badge").At(46, -46, 96, 96).Set("engine.Image", "color", colour);
        mark.Set("engine.Image", "raycastTarget", false);
        mark.Image(name + "Tip", "ui/frames/badge").At(-28, 28, 34, 34).Set("engine.Image", "color", kWhite).Set("engine.Image", "raycastTarget", false);
        gestureRefs.push_back(PageValue::Ref(name));
    }
    finger.Child("FingerIdle").At(0, 0, 0, 0);
    gestureRefs.push_back(PageValue::Ref("FingerIdle"));

    // Drawn above the target and pointing down at it: the head spans y 25 to 95 and the shaft 55
    // to 185, overlapping so that no gap shows. The node's origin is the target's centre, so the
    // quarter turns of ArrowRotateSwitch swing the arrow round the target instead of spinning it
    // in place.
    PageNode& arrow = anchor.Child("Arrow").At(0, 0, 0, 0);
    arrow.Image("ArrowShaft", "ui/frames/pill").At(0, 120, 44, 130).Set("engine.Image", "color", kGold).Set("engine.Image", "raycastTarget", false);
    arrow.Image("ArrowHead", "ui/frames/badge").At(0, 60, 70, 70).Set("engine.Image", "color", kGold).Set("engine.Image", "raycastTarget", false);

    PageNode& place = anchor.Child("MsgPlace").At(0, 0, 0, 0);
    PageNode& bubble = place.Image("Msg", "ui/frames/panel_frame_plain").At(0, 0, 560, 200).Set("engine.Image", "color", kWhite);
    bubble.Set("engine.Image", "raycastTarget", false);
    bubble.Text("MsgText", "", 34, kInk).Fill(20).TextSlot(0);

    ShowSwitch(root, "FingerSwitch", {"Finger"}).SwitchSlot(0);
    ShowSwitch(root, "ArrowSwitch", {"Arrow"}).SwitchSlot(1);
    ShowSwitch(root, "MsgSwitch", {"MsgPlace"}).SwitchSlot(2);
    ShowSwitch(root, "BlockSwitch", {"Blocker"}).SwitchSlot(3);
    root.Child("ArrowRotateSwitch")
        .At(0, 0, 0, 0)
        .With("plyfold.TransformRotateSwitch", {{"targetTransform", PageValue::Ref("Arrow", "engine.RectTransform")},
                                                {"rotateValues", PageValue::List({0, 90, 180, 270})}})
        .SwitchSlot(4);
    root.Child("MsgTypeSwitch")
        .At(0, 0, 0, 0)
        .With("plyfold.RectTransformAnchorSwitch", {{"targetTransform", PageValue::Ref("MsgPlace", "engine.RectTransform")},
                                                    {"rectAnchorDataList", BubblePlaces()}})
        .SwitchSlot(5);
    root.Child("FingerTypeSwitch").At(0, 0, 0, 0).With("plyfold.SceneObjectSwitch", {{"contents", PageValue::List(gestureRefs)}}).SwitchSlot(6);
    // This switch and the next one control no nodes, but they hold slots 7 and 8 so that the
    // full-screen button's switch stays at 9.
    ShowSwitch(root, "MsgAnchorSwitch", {}).SwitchSlot(7);
    ShowSwitch(root, "SkipButtonSwitch", {}).SwitchSlot(8);
    ShowSwitch(root, "FullScreenButtonSwitch", {"FullScreenButton"}).SwitchSlot(9);

    page.Set("anchorTransform", PageValue::Ref("Anchor", "engine.RectTransform"))
        .Set("msgTransform", PageValue::Ref("Msg", "engine.RectTransform"))
        .Set("fingerTransform", PageValue::Ref("Finger", "engine.RectTransform"))
        .Set("directionRefTransform", PageValue::Ref("DirectionRef", "engine.RectTransform"))
        .Set("DefaultDimColor", kDim)
        .Set("autoInit", true);
    return page.Write();
}

std::string TutorialPages::TipsPopupPanel() {
    PageBuilder page("TipsPopupPanel", "plyfold.TipsPopupPanel");
    page.root().Set("engine.Canvas", "sortingOrder", kPopupOrder);
    AddDim(page);
    PageNode& frame = page.root().Panel("Frame", kPaper).At(0, 0, 860, 620).Column(30, 50);
    // The frame takes raycasts itself, so a tap beside the button stops here and doesn't fall
    // through to the dim layer.
    frame.Set("engine.Image", "raycastTarget", true);
    frame.Text("Message", "", 38, kInk).Size(740, 320).TextSlot(0);
    // The button is made without a caption and gets its own text node, so that the label can be
    // text slot 1 beside the message in slot 0.
    PageNode& ok = frame.Button("OkButton", kGreen, "").Size(380, 120);
    ok.Text("OkLabel", "tutorial_tips_ok", 40, kWhite).Fill().TextSlot(1);
    page.Set("closeButton", PageValue::Ref("OkButton", "engine.Button")).Set("autoHideOnClickClose", true);
    return page.Write();
}

std::string TutorialPages::DialogPopupPanel() {
    PageBuilder page("DialogPopupPanel", "plyfold.DialogPopupPanel");
    // One above the tip, at 104, so the dialog covers a tip that is open at the same time.
    page.root().Set("engine.Canvas", "sortingOrder", kPopupOrder + 1);
    // A tap anywhere goes on with the dialog.
    page.root().Button("TapArea", kClear, "").Fill().ButtonSlot(0);
    // Below the middle of the screen, clear of the HUD's button rows at the edges.
    PageNode& anchor = page.root().Child("Anchor").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -220}, {0, 0});
    PageNode& frame = anchor.Panel("Frame", kPaper).At(0, 0, 980, 380);
    // The frame lies over TapArea; without this it would catch the taps on the dialog itself, and
    // only those outside the frame would go on.
    frame.Set("engine.Image", "raycastTarget", false);
    frame.Label("DialogText", 40, kInk).Fill(40).Align("UpperLeft").TextSlot(0);
    // The end mark: on once the last page is whole.
    frame.Image("EndMark", "ui/frames/badge").At(430, -150, 48, 48).Set("engine.Image", "color", kGold).Set("engine.Image", "raycastTarget", false);
    ShowSwitch(page.root(), "EndSwitch", {"EndMark"}).SwitchSlot(0);
    page.Set("anchorTransform", PageValue::Ref("Anchor", "engine.RectTransform"));
    return page.Write();
}

}  // namespace plyfold::pagegen
