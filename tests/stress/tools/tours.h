#pragma once

#include <string>
#include <vector>

#include "stress/tools/visitor.h"

// Which data there is, and the walks through the app that show it.
namespace tessavo::stress {

using Tour = void (*)(Visitor&);

// One kind of reply or site page.
struct ReplyKind {
    const char* name;
    HttpMethod method;
    const char* address;  // A part of it.
    Tour tour;
    const char* failing = nullptr;  // An address that has to fail before the app asks for this one.
    bool newUser = false;
};

const std::vector<ReplyKind>& replyKinds();

// Takes a new user through every feature that leaves something in the save file.
void moveIn(Visitor& visitor);

// The walk that shows a member of that save file.
Tour tourOfSaveKey(const std::string& key);

}  // namespace tessavo::stress
