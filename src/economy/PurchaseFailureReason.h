/*
 * Numbers the store's reasons from 0 to 7 and describes them to the engine's enum support.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Why the platform store did not complete a purchase.
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

}  // namespace plyfold

// Repeats the enumerators by hand, so a new reason has to be added here as well.
ENGINE_DESCRIBE_ENUM(plyfold::PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                     SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
