/*
 * Checks who ends a subscription and when. A Disposable acts only on an explicit Dispose, and
 * dropping it leaves the subscription running, while a CompositeDisposable ends its members on
 * Clear, Dispose or destruction. Clear leaves the group usable; Dispose closes it for good.
 */
#include <gtest/gtest.h>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"

#include <vector>

using engine::rx::CompositeDisposable;
using engine::rx::Disposable;
using engine::rx::Subject;

TEST(Disposable, RunsOnceAndOnlyWhenDisposed) {
    int runs = 0;
    {
        Disposable d([&] { ++runs; });
        // Moving hands over the action, so it can still run only once, through the new owner.
        Disposable moved = std::move(d);
        d.Dispose();  // moved-from: nothing
        EXPECT_EQ(runs, 0);
        moved.Dispose();
        moved.Dispose();
        EXPECT_TRUE(moved.IsEmpty());
    }
    EXPECT_EQ(runs, 1);
    { Disposable dropped([&] { ++runs; }); }
    EXPECT_EQ(runs, 1) << "dropping a handle must not end the subscription";
}

TEST(Disposable, DroppedSubscriptionHandleKeepsTheSubscription) {
    Subject<int> subject;
    std::vector<int> seen;
    { subject.Subscribe([&](int v) { seen.push_back(v); }); }
    subject.OnNext(1);
    EXPECT_EQ(seen, std::vector<int>({1}));
}

TEST(CompositeDisposable, ClearKeepsTheGroupOpenDisposeClosesIt) {
    std::vector<int> ended;
    CompositeDisposable group;
    Disposable([&] { ended.push_back(1); }).AddTo(group);
    group.Add(Disposable([&] { ended.push_back(2); }));
    EXPECT_EQ(group.Count(), 2u);

    group.Clear();
    // Members are ended in the order they were added.
    EXPECT_EQ(ended, std::vector<int>({1, 2}));
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_FALSE(group.IsDisposed());

    group.Add(Disposable([&] { ended.push_back(3); }));
    EXPECT_EQ(ended.size(), 2u) << "an open group keeps what is added";
    group.Dispose();
    group.Add(Disposable([&] { ended.push_back(4); }));
    EXPECT_EQ(ended, std::vector<int>({1, 2, 3, 4})) << "a closed group ends additions at once";
    group.Dispose();
    EXPECT_EQ(ended.size(), 4u);
}

TEST(CompositeDisposable, EndsItsMembersWhenDestroyedAndSurvivesReentrantUse) {
    int ended = 0;
    {
        CompositeDisposable group;
        // A member that adds to and clears its own group while being ended.
        group.Add(Disposable([&] {
            // The group is being destroyed when this runs. The member it adds must be ended
            // exactly once, and the nested Clear must not run this action again, which gives 1 + 1
            // = 2.
            ++ended;
            group.Add(Disposable([&] { ++ended; }));
            group.Clear();
        }));
    }
    EXPECT_EQ(ended, 2);
}
