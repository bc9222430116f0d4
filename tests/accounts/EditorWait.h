#pragma once

// The account editor's waits as a test meets them: its requests run off the
// window's thread, so a test serves events until the editor has its answer.
// Header-only.

#include "accounts/SetupAccount.h"

#include <QTest>

namespace EditorWait {

// Serves events until no request of the editor is open; false on a time-out.
inline bool settled(SetupAccount &editor, int ms = 20000)
{
    return QTest::qWaitFor([&editor] { return !editor.isWaiting(); }, ms);
}

// OK as the seller presses it, and the wait for all it started.
inline bool pressOk(SetupAccount &editor)
{
    editor.accept();
    return settled(editor);
}

} // namespace EditorWait
