#pragma once

// The reactive-extensions layer in one include.

#include "engine/rx/CollectionEvents.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Factories.h"
#include "engine/rx/FrameSource.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Pair.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
