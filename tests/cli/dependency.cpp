// A DLL the stand-in desktop module built WITH_DEPENDENCY needs, to test
// which folders it may be loaded from.

extern "C" __declspec(dllexport) int corvane_dependency_status() { return 7; }
