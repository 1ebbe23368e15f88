#pragma once

#include <map>
#include <optional>
#include <string>

namespace tessavo {

// A key-value store that outlives an install.
class CloudStore {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~CloudStore() = default;

    [[nodiscard]] virtual const Values& values() = 0;
    // The store passes a change on when it sees fit, or at `synchronize`.
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void synchronize() = 0;
};

// A file of its own among the documents, read on first use and written at the latest when the store goes.
class LocalCloudStore final : public CloudStore {
public:
    ~LocalCloudStore() override { synchronize(); }

    [[nodiscard]] const Values& values() override { return loaded(); }
    void set(const std::string& key, const std::string& value) override;
    void synchronize() override;

private:
    Values& loaded();

    std::optional<Values> values_;
    bool changed_ = false;
};

}  // namespace tessavo
