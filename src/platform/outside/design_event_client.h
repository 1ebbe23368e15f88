#pragma once

#include <string>

namespace tessavo {

// The client of the second analytics service, whose events are bare ids.
class DesignEventClient {
public:
    struct Config {
        bool infoLog = false;
        bool verboseLog = false;
        std::string build;
        std::string key;
        std::string secret;
    };

    virtual ~DesignEventClient() = default;

    [[nodiscard]] virtual std::string name() const = 0;
    virtual void start(const Config& config) = 0;
    virtual void addDesignEvent(const std::string& id) = 0;
};

// Writes to the console, as far as its logs are switched on.
class LocalDesignEvents final : public DesignEventClient {
public:
    [[nodiscard]] std::string name() const override { return "LocalDesignEvents"; }
    void start(const Config& config) override;
    void addDesignEvent(const std::string& id) override;

private:
    bool verbose_ = false;
};

}  // namespace tessavo
