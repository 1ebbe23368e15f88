#pragma once

#include "platform/outside/cloud_store.h"

namespace tessavo {

// Keeps the user id in the cloud store, from which it comes back after the app has been installed anew.
class QV_CloudSave {
public:
    explicit QV_CloudSave(CloudStore& store) : store_(store) {}

    [[nodiscard]] std::optional<std::string> get_User_ID() const;
    // Unlike `set_Value`, has the store synchronize at once.
    void set_User_ID(const std::string& id);
    void set_Value(const std::string& key, const std::string& value);
    void printAll() const;

private:
    CloudStore& store_;
};

}  // namespace tessavo
