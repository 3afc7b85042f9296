#pragma once

// Makes the process safe for the pass, before any file of it is opened:
// a standard descriptor (0, 1 or 2) that was closed is opened on the null
// device, read only, so that no file of the pass takes its place and
// receives the messages meant for standard error, and writing to it fails
// as writing to the closed descriptor would; and a write to a pipe whose reader has
// gone, or past the file-size limit, fails with an error that the pass
// reports instead of ending the program by a signal.
void PrepareProcess();
