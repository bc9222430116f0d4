/*
 * Holds one function pointer for the whole process; opened() reads it once, so test and call see
 * the same value.
 */
#include "DbConnectionHook.h"

#include <atomic>

namespace {

std::atomic<DbConnectionHook::Hook> g_hook{ nullptr };

} // namespace

void DbConnectionHook::set(Hook hook)
{
    g_hook = hook;
}

void DbConnectionHook::opened(QSqlDatabase &connection)
{
    if (const Hook hook = g_hook)
        hook(connection);
}
