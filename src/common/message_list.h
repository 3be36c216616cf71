// The program's numbered messages, each once: its name, and its text with
// the class digit first ('0' shown without the bell, '1' and '2' with it).
// The names (kMessage...) and the message table are both made from this
// list, in this order, so a message's number is its place here.
#pragma once

// Holds the messages as one list macro that applies another macro, M, to each pair of name and
// text. A user of the list passes an M that keeps the part it needs: the enum below takes the name
// and drops the text, and an M that yields the text gives a table in the same order. Places count
// from 0, so ProgramDiskMissing is 0, DiskFull is 5, and Unused8 fills place 8 so that MainForm is
// 9. An entry put in or taken out before the end renumbers those after it. Each line but the last
// needs its closing backslash, or the macro ends there.
#define KEV91_MESSAGES(M)                                                                      \
  M(ProgramDiskMissing, "2Program disk not in B: or not installed")                          \
  M(InvalidWorkDrive, "1Invalid drive for temp work file")                                   \
  M(InvalidValue, "1Invalid value")                                                          \
  M(NotEnoughWorkSpace, "1Not enough temp work space")                                       \
  M(NotEnoughMemory, "2Not enough memory")                                                   \
  M(DiskFull, "1Diskette error (probably full)")                                             \
  M(InvalidFilename, "1Invalid filename")                                                    \
  M(WorkDriveNotReady, "1Drive for temp work disk not ready")                                \
  M(Unused8, "")                                                                             \
  M(MainForm, "1Can't delete main form")                                                     \
  M(DriveError, "1Disk drive error")                                                         \
  M(CannotWrite, "1Can't write tax return to disk")                                          \
  M(NoReturnLoaded, "1First load a tax return into memory")                                  \
  M(NoReturns, "1No tax returns on diskette")                                                \
  M(PrinterNotReady, "2Printer not ready. Correct and press any key.")                       \
  M(NoSupport, "1No supporting detail for this line")                                        \
  M(NoMoreForms, "1Can't support any more forms")                                            \
  M(StateProgramNotFound, "1State program not found.")                                       \
  M(HpControlCodes, "1Can't change control codes on HP printer")                             \
  M(WorkFileError, "1Error with temp storage file")                                          \
  M(ChainFull, "1Can't chain any more forms to this form")                                   \
  M(NotFilingJoint, "1Not filing joint return")                                              \
  M(MaxCopies, "1Max number of copies in use")                                               \
  M(MainFormMissing, "2Must start a new return from the main menu")                          \
  M(BadPath, "1Drive and/or path invalid.")                                                  \
  M(NoAttachRow, "2Must access this form using F6 on specific line")                         \
  M(ListFull, "1Max number of returns listed")                                               \
  M(NotOnThisReturn, "1Supporting form cannot attach to this tax return")                    \
  M(LoadError, "1Error loading tax return")                                                  \
  M(SupportingFormPresent, "1Entry not permitted. Supporting form present.")                 \
  M(NotAvailable, "2Form not available in this Fennick version.")                            \
  M(BadDateFormat, "2Bad date format. Enter as MM-DD-YY (01-01-92)")                         \
  M(DriverMissing, "1Can't find print driver (.DRV)")                                        \
  M(NoConvertMemory, "1Not enough memory to convert w/i Fennick.")                           \
  M(NoConverter, "1Conversion program not found.")                                           \
  M(DateBefore1991, "2Date must be 01-01-91 or later")                                       \
  M(DateBefore1992, "2Date must be 01-01-92 or later")                                       \
  M(CannotOpen, "1Can't open tax file")                                                      \
  M(WorkFileInUse, "1Temp work file in use by another program")                              \
  M(CannotCreate, "1Can't create tax file")                                                  \
  M(PrintFileMissing, "1Print file for form not found")                                      \
  M(LaserFormsMissing, "1Laser Forms Software not installed")                                \
  M(CalcLimit, "1Calculator result exceeds Fennick limits")                                  \
  M(NoLetter, "1Letter must first be created")                                               \
  M(NoLinkMemory, "1Not enough memory to link to NELCO")                                     \
  M(DirectronicMissing, "1NELCO Directronic not found or invalid path")                      \
  M(DirectEntryMissing, "1Nelco Direct Entry not installed")                                 \
  M(UnfinishedSave, "1Tax return's last save did not finish")

namespace messages {

// Makes one entry into an enumerator: M(DiskFull, ...) becomes kMessageDiskFull and a comma. The
// ## joins prefix and name into one identifier, so a name in the list may hold only letters,
// digits and underscores, and a name used twice does not compile. The text parameter is left out
// of the result. The macro is undefined again right after the enum, while KEV91_MESSAGES stays
// defined for other uses.
#define KEV91_MESSAGE_NAME(name, text) kMessage##name,
// No enumerator has a value of its own, so they count up from 0 in list order: UnfinishedSave, the
// last, is 47, and kMessageCount, which follows the final comma, is 48. A number n is therefore a
// message when it is at least 0 and below kMessageCount, and the count follows the list without
// being edited. The enum is unscoped, so a name serves as an int without a cast.
enum : int { KEV91_MESSAGES(KEV91_MESSAGE_NAME) kMessageCount };
#undef KEV91_MESSAGE_NAME

}  // namespace messages
