#pragma once
// GLib's GIO (the session bus, GLib's main contexts), opened when first used rather than
// linked: its tree of libraries (GObject, GLib, GModule, libmount, libselinux, PCRE2, libffi)
// loaded and bound before main was a good part of the start-up, and no first frame talks to
// the desktop. The notifier and the keyring store call GIO through this table. Desktop
// builds only (the browser has no session bus).

#include <gio/gio.h>

#include <string>

namespace mz {

struct GioLibrary {
    // Every function below was found; else `why` says what was missing.
    bool ok = false;
    std::string why;

    decltype(&g_free) free = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&g_clear_error) clearError = nullptr;
    decltype(&g_getenv) getenv = nullptr;
    decltype(&g_markup_escape_text) markupEscapeText = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_main_context_new) mainContextNew = nullptr;
    decltype(&g_main_context_unref) mainContextUnref = nullptr;
    decltype(&g_main_context_iteration) mainContextIteration = nullptr;
    decltype(&g_main_context_push_thread_default) mainContextPushThreadDefault = nullptr;
    decltype(&g_main_context_pop_thread_default) mainContextPopThreadDefault = nullptr;
    decltype(&g_cancellable_new) cancellableNew = nullptr;
    decltype(&g_cancellable_cancel) cancellableCancel = nullptr;
    decltype(&g_variant_new) variantNew = nullptr;
    decltype(&g_variant_get) variantGet = nullptr;
    decltype(&g_variant_unref) variantUnref = nullptr;
    decltype(&g_variant_builder_init) variantBuilderInit = nullptr;
    decltype(&g_bus_get_sync) busGetSync = nullptr;
    decltype(&g_dbus_connection_new_for_address) connectionNewForAddress = nullptr;
    decltype(&g_dbus_connection_new_for_address_finish) connectionNewForAddressFinish = nullptr;
    decltype(&g_dbus_connection_set_exit_on_close) connectionSetExitOnClose = nullptr;
    decltype(&g_dbus_connection_call) connectionCall = nullptr;
    decltype(&g_dbus_connection_call_finish) connectionCallFinish = nullptr;
    decltype(&g_dbus_connection_call_sync) connectionCallSync = nullptr;

    // The one table of the process, opened at the first call (from any thread); the
    // library stays open.
    static const GioLibrary& Get();
};

// G_VARIANT_TYPE without its checking call into GLib: a type string is the type.
inline const GVariantType* VariantType(const char* typeString) {
    return reinterpret_cast<const GVariantType*>(typeString);
}

}  // namespace mz
