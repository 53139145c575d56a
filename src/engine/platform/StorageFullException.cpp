/*
 * Recognises a full storage by the type of a captured exception or by its error code; a null
 * pointer counts as no.
 */
#include "engine/platform/StorageFullException.h"

#include <cerrno>
#include <system_error>

namespace engine {

bool StorageFullException::IsStorageFullCode(int error) { return error == ENOSPC || error == EDQUOT; }

bool StorageFullException::Describes(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const StorageFullException&) {
        return true;
    } catch (const std::system_error& e) {
        // A code's number has meaning only within its category, so codes of other categories are
        // not compared.
        return e.code().category() == std::generic_category() || e.code().category() == std::system_category()
                   ? IsStorageFullCode(e.code().value())
                   : false;
    } catch (...) {
    }
    return false;
}

}  // namespace engine
