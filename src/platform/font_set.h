#pragma once
// The fonts the program can see. Left to itself, fontconfig reads the whole
// system configuration (on Debian some hundred XML files) and lists every
// installed font before the first text is measured, and each family the
// screens name is then sorted against all of them: together more than half
// of the time the program needs to show its main window. The program draws
// only the four IPA faces, with Noto CJK for the few signs they lack, so
// where those are installed as Debian installs them it hands fontconfig a
// configuration of just those folders (read from the system's font caches)
// and the system's rules for drawing glyphs. A configuration of the user's
// own, or fonts found elsewhere, leave fontconfig as it is.
namespace tarvelo {

// Call before any text is measured or drawn; it needs no QApplication, so it
// can run on a thread of its own while Qt starts. The work is done once;
// later calls wait for it. True when the program's font set is in use.
bool UseProgramFontSet();
// Whether an earlier UseProgramFontSet() put the program's font set in use.
bool ProgramFontSetInUse();

}  // namespace tarvelo
