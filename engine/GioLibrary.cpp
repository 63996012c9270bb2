/*
 * Fills one table of GIO function pointers for the whole process by opening the library at run
 * time and looking up each symbol by name. Callers test ok before using a pointer; when it is
 * false, why holds the reason. Emscripten builds leave all of this out.
 */
#ifndef __EMSCRIPTEN__
#include "engine/GioLibrary.h"

#include "engine/SharedLibrary.h"

namespace mz {

const GioLibrary& GioLibrary::Get() {
    // The initialiser of a local static runs once even when threads race to it. A failure is kept
    // as well: later calls get the same table with ok false, and the library is not tried again.
    static const GioLibrary library = [] {
        GioLibrary l;
        // GIO's own dependencies (GObject, GLib) answer the lookups through its handle.
        SharedLibrary gio("libgio-2.0.so.0");
        if (!gio.IsOpen()) {
            l.why = gio.Error();
            return l;
        }
        // The pointer types come from the GIO headers, but the names are plain strings, so the
        // compiler cannot notice a member paired with the wrong symbol.
        gio.Find(l.free, "g_free");
        gio.Find(l.errorFree, "g_error_free");
        gio.Find(l.clearError, "g_clear_error");
        gio.Find(l.getenv, "g_getenv");
        gio.Find(l.markupEscapeText, "g_markup_escape_text");
        gio.Find(l.objectUnref, "g_object_unref");
        gio.Find(l.mainContextNew, "g_main_context_new");
        gio.Find(l.mainContextUnref, "g_main_context_unref");
        gio.Find(l.mainContextIteration, "g_main_context_iteration");
        gio.Find(l.mainContextPushThreadDefault, "g_main_context_push_thread_default");
        gio.Find(l.mainContextPopThreadDefault, "g_main_context_pop_thread_default");
        gio.Find(l.cancellableNew, "g_cancellable_new");
        gio.Find(l.cancellableCancel, "g_cancellable_cancel");
        gio.Find(l.variantNew, "g_variant_new");
        gio.Find(l.variantGet, "g_variant_get");
        gio.Find(l.variantUnref, "g_variant_unref");
        gio.Find(l.variantBuilderInit, "g_variant_builder_init");
        gio.Find(l.busGetSync, "g_bus_get_sync");
        gio.Find(l.connectionNewForAddress, "g_dbus_connection_new_for_address");
        gio.Find(l.connectionNewForAddressFinish, "g_dbus_connection_new_for_address_finish");
        gio.Find(l.connectionSetExitOnClose, "g_dbus_connection_set_exit_on_close");
        gio.Find(l.connectionCall, "g_dbus_connection_call");
        gio.Find(l.connectionCallFinish, "g_dbus_connection_call_finish");
        gio.Find(l.connectionCallSync, "g_dbus_connection_call_sync");
        // One check covers all lookups above, so a new function needs its Find before this line.
        if (!gio.AllFound()) {
            l.why = "the libgio-2.0 found lacks functions the game uses";
            return l;
        }
        l.ok = true;
        return l;
    }();
    return library;
}

}  // namespace mz
#endif
