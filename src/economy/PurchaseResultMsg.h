/*
 * Gathers the outcomes of currency, store and advert payments under one set of fixed numbers, with
 * Succeeded in the middle at 8 rather than at 0, so a result must be compared with it by name.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The outcome of a payment, a store purchase or a shop purchase.
enum class PurchaseResultMsg : int32_t {
    IAPNotInitialized = 0,
    Purchasing = 1,
    NotAvailableToPurchase = 2,
    InvalidReceipt = 3,  // kept for its number; nothing produces it
    PackageNull = 4,
    LimitedPackage = 5,
    IAPNotFound = 6,
    NotEnoughCurrency = 7,
    Succeeded = 8,
    // From here to Unknown the names and order match PurchaseFailureReason, each value 9 higher:
    // UserCancelled is 4 there and 13 here.
    PurchasingUnavailable = 9,
    ExistingPurchasePending = 10,
    ProductUnavailable = 11,
    SignatureInvalid = 12,
    UserCancelled = 13,
    PaymentDeclined = 14,
    DuplicateTransaction = 15,
    Unknown = 16,
    NoInternetConnection = 17,
    AdFailToPreload = 18,
    AdFailToStart = 19,
    AdFailToConfirmReward = 20,
    AdTimeOut = 21,
    WaitingForRefreshLimit = 22,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PurchaseResultMsg, IAPNotInitialized, Purchasing, NotAvailableToPurchase, InvalidReceipt,
                     PackageNull, LimitedPackage, IAPNotFound, NotEnoughCurrency, Succeeded, PurchasingUnavailable,
                     ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
                     DuplicateTransaction, Unknown, NoInternetConnection, AdFailToPreload, AdFailToStart,
                     AdFailToConfirmReward, AdTimeOut, WaitingForRefreshLimit)
