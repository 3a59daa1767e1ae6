#pragma once
// Connects the storage message seam to the kit's message boxes: while
// installed, every showMessage() of storage opens a modal message box.

// Installs the kit-backed sink (true) or goes back to the silent one (false).
void installKitMessageSink(bool on);
