// The desktop's cloud save: a table in the network database. Anyone may read a record, but a profile writes only its
// own, and an upload can only improve it, so a fresh install cannot overwrite a better save.
#pragma once

#include "desktop/NetworkDatabase.h"
#include "engine/core/Result.h"

#include <optional>

class LocalCloud {
public:
    struct Record {
        int passedMax = 0;
        std::string gameJson;
    };

    LocalCloud(const std::string& dataFolder, std::string profile);

    /// Having no record is not an error.
    engine::Result<std::optional<Record>> load(const std::string& profileId);
    bool save(const std::string& profileId, const Record& upload);
    bool saveEmail(const std::string& profileId, const std::string& email);

private:
    bool mayWrite(const std::string& profileId) const;

    std::string m_profile;
    NetworkDatabase m_database;
};
