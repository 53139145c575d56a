#pragma once

#include "ui/ViewController.h"

namespace plyfold {

// A view controller bound to its view's own class (the generic ViewController of the screens;
// C++ cannot give a class and a class template one name).
template <class TView>
class TypedViewController : public ViewController {
public:
    TView* GetView() const { return dynamic_cast<TView*>(genericView()); }
    void Initialize(TView* view) { ViewController::Initialize(view); }
    using ViewController::Initialize;
};

}  // namespace plyfold
