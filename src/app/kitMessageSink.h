#pragma once
// Connects the storage message seam to the kit's message boxes: while
// installed, every showMessage() of storage opens a modal message box.

class MessageSink;

// Installs the kit-backed sink and returns the sink it replaces (never null),
// for the caller to put back with setMessageSink when it is done.
MessageSink* installKitMessageSink();
