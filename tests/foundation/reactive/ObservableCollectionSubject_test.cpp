/*
 * Checks a list that takes change descriptions through OnNext and tells its subscribers a snapshot
 * after each change. Direct edits such as Add or Move take the same way out: one snapshot, plus
 * property and collection notifications. A subscriber gets the current content at once, and
 * completion or an error ends both the snapshots and further edits. Watcher records all these
 * channels, so that each test can compare what was told with what was raised.
 */
#include <gtest/gtest.h>

#include "foundation/ObservableCollectionSubject.h"

#include <stdexcept>
#include <string>
#include <vector>

using plyfold::NotifyCollectionChangedAction;
using plyfold::ObservableCollectionSubject;

namespace {

using Subject = ObservableCollectionSubject<int>;
using Items = std::vector<int>;

// Snapshots told to one observer, and what the list raised meanwhile.
struct Watcher {
    // The callbacks hold this object's address, so a Watcher must stay where it was built for as
    // long as the subject can call it. The first snapshot arrives during Subscribe, before the
    // other two handlers are attached.
    explicit Watcher(Subject& s) {
        s.Subscribe([this](const Subject::Snapshot& snap) { snapshots.push_back(snap); },
                    [this](std::exception_ptr e) {
                        try {
                            // An exception_ptr gives no access to its message, so it is thrown
                            // again to read the text.
                            std::rethrow_exception(e);
                        } catch (const std::exception& ex) {
                            ended = ex.what();
                        }
                    },
                    [this] { ended = "completed"; });
        s.PropertyChanged().Add([this](const std::string& name) { raised.push_back(name); });
        s.CollectionChanged().Add([this](const Subject::Change& e) {
            // The action is logged as its number: in the cases below Add is 0, Remove 1, Replace
            // 2, Move 3 and Reset 4.
            raised.push_back("changed " + std::to_string(static_cast<int>(e.action)));
        });
    }
    std::vector<Subject::Snapshot> snapshots;
    std::vector<std::string> raised;
    std::string ended;
};

}  // namespace

TEST(ObservableCollectionSubject, EveryChangeTellsAFrozenSnapshot) {
    Subject subject;
    Watcher w(subject);
    ASSERT_EQ(w.snapshots.size(), 1u);
    EXPECT_TRUE(w.snapshots[0]->empty());

    subject.Add(1);
    subject.Add(2);
    subject.Insert(0, 0);
    subject.Set(2, 5);
    subject.Move(0, 2);
    // Removes the value 1, not the item at index 1: {1, 5, 0} becomes {5, 0}.
    subject.Remove(1);
    subject.Clear();
    subject.Clear();  // an empty clear still pushes a snapshot
    std::vector<Items> contents;
    // The snapshots are read only after the last edit. One that shared storage with the live list
    // would show its final, empty state here.
    for (const auto& s : w.snapshots) contents.push_back(*s);
    EXPECT_EQ(contents, (std::vector<Items>{{}, {1}, {1, 2}, {0, 1, 2}, {0, 1, 5}, {1, 5, 0}, {5, 0}, {}, {}}));
    EXPECT_EQ(w.raised[0], "Count");
    EXPECT_EQ(w.raised[1], "Item[]");
    EXPECT_EQ(w.raised[2], "changed 0");
}

TEST(ObservableCollectionSubject, OneDescriptionGivesOneSnapshotAndOneSetOfNotifications) {
    Subject subject;
    for (int v : {10, 20, 30, 40, 50}) subject.Add(v);
    Watcher w(subject);
    struct Case {
        const char* name;
        // The fields are the action, the new items and their index, then the old items and their
        // index, with -1 for no index.
        Subject::Change change;
        Items expected;
        std::vector<std::string> raised;
    };
    // The cases run in order on one subject, so each starts from the list the previous one left.
    // The removal goes by value: 2 and 7 go, 99 is passed over, and the 50 at the given index 5
    // stays. The replacement finds 30 at index 2 and writes 31 and 41 from there. Replace and Move
    // keep the size, so they raise no "Count".
    std::vector<Case> cases = {
        {"add three at the end", {NotifyCollectionChangedAction::Add, {1, 2, 3}, -1, {}, -1},
         {10, 20, 30, 40, 50, 1, 2, 3}, {"Count", "Item[]", "changed 0"}},
        {"add at an index", {NotifyCollectionChangedAction::Add, {7}, 1, {}, -1},
         {10, 7, 20, 30, 40, 50, 1, 2, 3}, {"Count", "Item[]", "changed 0"}},
        {"remove by value, missing skipped", {NotifyCollectionChangedAction::Remove, {}, -1, {2, 99, 7}, 5},
         {10, 20, 30, 40, 50, 1, 3}, {"Count", "Item[]", "changed 1"}},
        {"replace from the first old item", {NotifyCollectionChangedAction::Replace, {31, 41}, -1, {30, 40}, -1},
         {10, 20, 31, 41, 50, 1, 3}, {"Item[]", "changed 2"}},
        {"move index 4 to 1", {NotifyCollectionChangedAction::Move, {50}, 1, {50}, 4},
         {10, 50, 20, 31, 41, 1, 3}, {"Item[]", "changed 3"}},
        {"reset with items", {NotifyCollectionChangedAction::Reset, {8, 9}, -1, {}, -1}, {8, 9},
         {"Count", "Item[]", "changed 4"}},
        {"reset without items", {NotifyCollectionChangedAction::Reset, {}, -1, {}, -1}, {},
         {"Count", "Item[]", "changed 4"}},
    };
    for (const auto& c : cases) {
        w.snapshots.clear();
        w.raised.clear();
        subject.OnNext(c.change);
        // A description with several items still gives one snapshot, not one for each item.
        ASSERT_EQ(w.snapshots.size(), 1u) << c.name;
        EXPECT_EQ(*w.snapshots[0], c.expected) << c.name;
        EXPECT_EQ(w.raised, c.raised) << c.name;
    }
}

TEST(ObservableCollectionSubject, StopsForGoodOnCompletionOrError) {
    Subject subject;
    subject.Add(1);
    Watcher w(subject);
    subject.OnCompleted();
    EXPECT_EQ(w.ended, "completed");
    w.raised.clear();
    subject.Add(2);
    subject.OnNext({NotifyCollectionChangedAction::Add, {3}, -1, {}, -1});
    EXPECT_EQ(subject.Count(), 1u);
    // The single snapshot is the one from subscribing; neither the edit nor the description added
    // another.
    EXPECT_EQ(w.snapshots.size(), 1u);
    EXPECT_TRUE(w.raised.empty()) << "a change that was not applied is not reported";
    Watcher late(subject);
    EXPECT_EQ(late.ended, "completed");
    // A late subscriber is told only how the stream ended, not the last content.
    EXPECT_TRUE(late.snapshots.empty());

    Subject failing;
    failing.OnError(std::make_exception_ptr(std::runtime_error("x")));
    Watcher lateToError(failing);
    EXPECT_EQ(lateToError.ended, "x");
}

TEST(ObservableCollectionSubject, DisposedObserverStopsOthersContinueAndHandlersMayChangeTheList) {
    Subject subject;
    std::vector<Items> first, second;
    auto a = subject.Subscribe([&](const Subject::Snapshot& s) {
        first.push_back(*s);
        // Runs inside the pass that tells {1}, and starts a full nested pass for {1, 99}. The size
        // test stops the recursion, because the nested snapshot has two items.
        if (s->size() == 1) subject.Add(99);  // changes the list from its handler
    });
    subject.Subscribe([&](const Subject::Snapshot& s) { second.push_back(*s); });
    subject.Add(1);
    a.Dispose();
    subject.Add(2);
    EXPECT_EQ(first, (std::vector<Items>{{}, {1}, {1, 99}}));
    // The second observer gets the newer snapshot before the older one, as the interrupted pass resumes.
    EXPECT_EQ(second, (std::vector<Items>{{}, {1, 99}, {1}, {1, 99, 2}}));
}

TEST(ObservableCollectionSubject, BadDescriptionFailsWithoutLeavingSuppressionOn) {
    Subject subject;
    subject.Add(1);
    Watcher w(subject);
    w.snapshots.clear();
    // 42 is not in the list, so the replacement has no place to start and throws.
    EXPECT_ANY_THROW(subject.OnNext({NotifyCollectionChangedAction::Replace, {5}, -1, {42}, -1}));
    subject.Add(2);
    // If the failed call had left snapshots held back, this Add would have told none. The content
    // also shows that the 5 was never written.
    ASSERT_EQ(w.snapshots.size(), 1u);
    EXPECT_EQ(*w.snapshots[0], (Items{1, 2}));
}
