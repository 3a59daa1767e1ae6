#include "app/kitMessageSink.h"

#include "controls/messageBoxSink.h"

namespace {

messageBoxSink sink;

}  // namespace

MessageSink* installKitMessageSink() { return setMessageSink(&sink); }
