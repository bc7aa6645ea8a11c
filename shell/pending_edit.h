// A window that can hold an edit not yet written into the radio image (a cell editor
// left open, a code box being typed into). Commands that read or replace the image ask
// every open such window to write its edit first (App::Commit_pending_edits).
#pragma once

class Pending_edit_holder {
public:
    // Writes the pending edit into the image, as leaving the edited field would; does
    // nothing when no edit is pending.
    virtual void Commit_pending_edit() = 0;

protected:
    ~Pending_edit_holder() = default;
};
