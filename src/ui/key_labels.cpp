/*
 * Maps a label number to its bar label and help text, with the blank entry as fallback.
 */
#include "ui/key_labels.h"

namespace ui {
namespace {

// An entry's position is its KeyLabelNumber, so the order must follow the enum: kLabelGo is 2 and
// finds "  Go  ". Insert a new label at the same place in both and raise kKeyLabelCount; a count
// above the number of entries would leave null texts at the end. Equal texts such as the two
// "Print " labels are separate entries with their own help.
constexpr KeyLabel kLabels[kKeyLabelCount] = {
    {"      ", " "},
    {" Help ", "Display function key HELP screen"},
    {"  Go  ", "Process screen input"},
    {"NewDir", "Display tax returns on the default drive"},
    {"Return", "Return to the previous screen"},
    {" Save ", "Write the tax return to a disk"},
    {"Forms ", "Get list of all tax forms supported by Fennick"},
    {" Supp ", "Access the tax form that supports the highlighted line"},
    {"Recalc", "Recalculate the tax return"},
    {" Menu ", "Select features from menu"},
    {"Ovride", "Turn 'override' feature on / off"},
    {"  Yes ", "Answer 'YES' to the question"},
    {"  No  ", "Answer 'NO' to the question"},
    {"C Ent.", "Clear the entry line of the calculator"},
    {"C Mem ", "Clear the entry in the calculator memory"},
    {"C All ", "Reset the calculator"},
    {"Mem + ", "Add the result to the calculator memory"},
    {"Mem - ", "Subtract result from the calculator memory"},
    {"R Mem ", "Recall the value in the calculator memory"},
    {"Save R", "Transfer result to tax form"},
    {"NoSave", "Do NOT transfer result to tax form"},
    {"Print ", "Print the tax return"},
    {"Prime ", "Prime state forms from a federal tax return"},
    {" View ", "View the highlighted form"},
    {"Print ", "Print selected letters for the client"},
    {" Save ", "Save client letter definition on disk"},
    {"DEL Ln", "Delete line from client letter"},
    {"INS Ln", "Insert blank line in client letter"},
    {"Codes ", "List code words that define letter variables"},
    {"Lettrs", "Create client instruction and invoice letters"},
};

}  // namespace

// Both -1 and 30 give entry 0. The reference points into the constant table and stays valid.
const KeyLabel& keyLabel(int number) { return kLabels[number >= 0 && number < kKeyLabelCount ? number : 0]; }

}  // namespace ui
