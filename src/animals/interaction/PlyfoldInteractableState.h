#pragma once

namespace plyfold {

// Pending: waiting for its users; Ready: every slot has arrived (a facility: its first user).
enum class PlyfoldInteractableState { Pending = 0, Ready = 1 };

}  // namespace plyfold
