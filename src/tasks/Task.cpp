/*
 * Describes the task record's fields by name and turns the two-character line breaks of its
 * description into real ones.
 */
#include "tasks/Task.h"

#include "platform/core/Transform.h"

namespace farm {

void Task::Describe(Fields<Task>& f) {
    f("position", &Task::position)("radius", &Task::radius)("reward", &Task::reward);
    f("special_name", &Task::special_name)("description", &Task::description);
    f("startPosition", &Task::startPosition)("carType", &Task::carType);
    f("actionRequired", &Task::actionRequired)("quantityActionRequired", &Task::quantityActionRequired);
    f("setObjectsActiveForTask", &Task::setObjectsActiveForTask);
    f("setObjectsInactiveForTask", &Task::setObjectsInactiveForTask);
    f("setObjectsInactiveAfterTask", &Task::setObjectsInactiveAfterTask);
    f("setObjectsActiveAfterTask", &Task::setObjectsActiveAfterTask);
}

std::string Task::DescriptionText() const {
    std::string text;
    // The result is never longer than the source, so one reservation is enough.
    text.reserve(description.size());
    for (size_t i = 0; i < description.size(); ++i) {
        // The bound check lets a backslash at the very end be copied as it is. Two backslashes
        // before an 'n' give one backslash and a line break.
        if (description[i] == '\\' && i + 1 < description.size() && description[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += description[i];
        }
    }
    return text;
}

}  // namespace farm
