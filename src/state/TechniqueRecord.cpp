/*
 * Keeps the found and taught counts of each technique as lines of one stored text. Nothing is
 * cached: a query parses the whole text, and a count parses it, changes one number and writes
 * everything back.
 */
#include "state/TechniqueRecord.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "state/SaveLoad.h"

namespace tess {

namespace {

using Record = std::map<std::string, TechniqueRecord::Counts>;

// "name found taught" lines; a line that does not read so is dropped with a
// log line, names of techniques this ladder lacks are kept as they are.
Record Read() {
    Record out;
    std::istringstream in(PreferenceStore::GetString(SaveLoad::TechniqueRecordKey));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Fields are split at white space, so a technique's script name must not contain any, or
        // its line would be dropped.
        std::istringstream fields(line);
        std::string name;
        long found = -1, taught = -1;
        if (!(fields >> name >> found >> taught) || found < 0 || taught < 0) {
            Log::Error("TechniqueRecord: unreadable line \"" + line + "\" dropped");
            continue;
        }
        // Clamped while still long, so the cast to int cannot overflow. If a name occurs twice,
        // the later line wins.
        out[name] = {static_cast<int>(std::min<long>(found, TechniqueRecord::MaxCount)),
                     static_cast<int>(std::min<long>(taught, TechniqueRecord::MaxCount))};
    }
    return out;
}

void Write(const Record& record) {
    std::string text;
    for (const auto& [name, c] : record)
        text += name + " " + std::to_string(c.found) + " " + std::to_string(c.taught) + "\n";
    PreferenceStore::SetString(SaveLoad::TechniqueRecordKey, text);
}

void Add(HintTechnique t, int TechniqueRecord::Counts::*field) {
    // The trial is never recorded, and Techniques leaves it out too.
    if (t == HintTechnique::Trial) return;
    Record record = Read();
    // Creates zero counts for a name not yet recorded; `field` selects which of the two grows.
    int& n = record[std::string(Hints::Name(t))].*field;
    n = std::min(n + 1, TechniqueRecord::MaxCount);
    Write(record);
}

}  // namespace

TechniqueRecord::Counts TechniqueRecord::Of(HintTechnique t) {
    const Record record = Read();
    const auto it = record.find(std::string(Hints::Name(t)));
    return it == record.end() ? Counts{} : it->second;
}

void TechniqueRecord::Found(HintTechnique t) { Add(t, &Counts::found); }

void TechniqueRecord::Taught(HintTechnique t) { Add(t, &Counts::taught); }

std::vector<HintTechnique> TechniqueRecord::Techniques() {
    std::vector<HintTechnique> out;
    // Relies on Trial's value following those of all the techniques to be listed.
    for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t) out.push_back(static_cast<HintTechnique>(t));
    return out;
}

}  // namespace tess
