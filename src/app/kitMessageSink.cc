#include "app/kitMessageSink.h"

#include "entry/messageBoxSink.h"

namespace {

messageBoxSink sink;

}  // namespace

MessageSink* installKitMessageSink() { return setMessageSink(&sink); }
