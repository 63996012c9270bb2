#pragma once
// The tutorial table (GUITutorials): the fourteen tutorials in dispatch order, and the
// rule that makes one active. Nothing here is stored: a tutorial is active when it is
// not in the player's done list, its previous tutorial is, and the player's level
// reaches its row's level; the answer is worked out on every question.

#include <memory>
#include <vector>

#include "tutorials/GUITutorialData.h"

namespace mz {

class GUITutorials {
public:
    // The table, built on first use (it reads the power-ups' unlock levels then).
    static GUITutorials& Instance();
    // A new table with new scripts at the next use: the scripts' steps start over (as
    // after a restart of the game). For tests and a new profile's first run.
    static void Reset();

    bool IsTutorialActive(int id) const;
    // The row of `id`, or null when the table has none.
    const GUITutorialData* GetTutorial(int id) const;
    // The rows active now, in table order.
    std::vector<const GUITutorialData*> GetActiveTutorials() const;
    // True while an active script wants the board to ignore taps.
    bool TutorialsPreventMatching() const;
    const std::vector<GUITutorialData>& Rows() const { return tutorials_; }

private:
    void init();

    std::vector<GUITutorialData> tutorials_;
};

}  // namespace mz
