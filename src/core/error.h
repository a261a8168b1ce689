#pragma once
// The one family of errors that the core reports. Every message is UTF-8
// Japanese text meant for the user's eyes: the windows show what() as is.
#include <stdexcept>
#include <string>

namespace tarvelo {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An amount or a sum that would leave the range of Currency.
struct CurrencyOverflow : Error {
  using Error::Error;
};

// Text that the file encoding (CP932) cannot hold, or bytes that are not CP932.
struct EncodingError : Error {
  using Error::Error;
};

// A file that could not be read or written, or whose contents are damaged.
struct FileError : Error {
  using Error::Error;
};

// A file that exists but could not be read. `systemError` is the errno
// behind it (EISDIR for a folder of that name), for a caller that retells the
// failure for what the file was needed for.
struct ReadFailed : FileError {
  ReadFailed(const std::string& message, int error) : FileError(message), systemError(error) {}
  int systemError;
};

// A save that failed before the new contents were in place: the file is as
// it was. `systemError` is the errno behind it, for a caller that retells the
// failure for the file the save was meant for.
struct SaveFailed : FileError {
  SaveFailed(const std::string& message, int error) : FileError(message), systemError(error) {}
  int systemError;
};

// The new contents are in place, but the system could not confirm that they
// reached the disk (the flush of the folder failed after the rename). The
// caller must treat the data as saved and tell the user it is unconfirmed,
// never as "not saved".
struct SavedUnconfirmed : FileError {
  using FileError::FileError;
};

}  // namespace tarvelo
