# A project's workspace for a practice run: the program's working folder and first place to import
# from, held to a number of files and bytes. Part of the practice harness: kelvara_checks.py loads it by
# its path for a workspace run (never by import, so no learner file can stand in for it) and gives it
# `harness`, its own module, before running it, as well as the original builtins.

import errno
import os
import stat
import sys

# Before the workspace is on the import path, so that no learner's file of the same name is taken.
try:
    import resource
except ImportError:
    resource = None

_errors = harness._errors
_chdir = os.chdir
_getcwd = os.getcwd
_scandir = os.scandir
_lstat = os.lstat
_fsdecode = os.fsdecode
_normpath = os.path.normpath
_isabs = os.path.isabs
_join = os.path.join
_WRITE_FLAGS = os.O_WRONLY | os.O_RDWR | os.O_CREAT | os.O_TRUNC | os.O_APPEND
# Deeper folders than this are not counted (nor listed).
_WORKSPACE_DEPTH = 32


def _size_text(size):
    return "%d MiB" % (size >> 20) if size >= 1 << 20 and size % (1 << 20) == 0 else "%d bytes" % size


class Workspace:
    """The program's working folder, kept between runs, within a number of files and bytes.

    The limits hold for a program that does not set out to break them: an audit hook refuses a new
    file past the number of files or in a full workspace, and the file size limit of the process
    (RLIMIT_FSIZE, set to the room left whenever a file is opened for writing) stops a write that
    would fill it. A program can still get past them: files written by a child process it starts (the
    hook lives in this interpreter only), through descriptors opened relative to another, or after it
    reaches into this harness's objects (nothing here is hidden from it); and several files opened
    before any of them is written may together pass the bytes. The file size limit that the runner
    sets on the whole run bounds each file all the same, and the sandbox keeps every write inside the
    workspace."""

    def __init__(self, folder, files, size):
        self.folder = _normpath(os.path.abspath(folder))
        self.max_files = int(files)
        self.max_bytes = int(size)
        self._busy = False

    def start(self):
        """Makes the workspace the working folder and the first place to import from, and holds the
        program's writes to its limits."""
        sys.dont_write_bytecode = True
        _chdir(self.folder)
        sys.path.insert(0, self.folder)
        sys.addaudithook(self._audit)

    def relative(self, path, from_cwd=False):
        """`path`'s name inside the workspace ("data/notes.json"), or None when it lies outside. A
        relative path counts only `from_cwd` (a frame's file name such as "<check>" is no file)."""
        try:
            path = _fsdecode(path)
            if not _isabs(path):
                if not from_cwd:
                    return None
                path = _join(_getcwd(), path)
            path = _normpath(path)
        except (TypeError, ValueError, OSError):
            return None
        if not path.startswith(self.folder + "/"):
            return None
        return path[len(self.folder) + 1 :]

    def walk(self):
        """(the sorted relative names of the files, their bytes). Links are files, never followed."""
        names, total = [], 0
        pending = [("", self.folder, 0)]
        while pending:
            prefix, folder, depth = pending.pop()
            try:
                entries = list(_scandir(folder))
            except OSError:
                continue
            for entry in entries:
                name = prefix + entry.name
                try:
                    if entry.is_dir(follow_symlinks=False):
                        if depth < _WORKSPACE_DEPTH:
                            pending.append((name + "/", entry.path, depth + 1))
                        continue
                    if entry.is_file(follow_symlinks=False):
                        total += entry.stat(follow_symlinks=False).st_size
                except OSError:
                    continue
                names.append(name)
        names.sort()
        return names, total

    def _audit(self, event, args):
        if self._busy:
            return
        if event == "open":
            if len(args) < 3 or not isinstance(args[2], int) or not args[2] & _WRITE_FLAGS:
                return
            target = args[0]
        elif event in ("os.rename", "os.link", "os.symlink") and len(args) >= 2:
            if event == "os.rename" and self.relative(args[0], True) is not None:
                return  # a move inside the workspace adds nothing
            target = args[1]
        else:
            return
        if isinstance(target, int):
            return
        self._busy = True
        try:
            self._before_write(target)
        finally:
            self._busy = False

    def _before_write(self, target):
        name = self.relative(target, True)
        if name is None:
            return
        names, total = self.walk()
        try:
            info = _lstat(_join(self.folder, name))
            exists, size = True, info.st_size if stat.S_ISREG(info.st_mode) else 0
        except OSError:
            exists, size = False, 0
        if not exists and len(names) >= self.max_files:
            raise OSError(errno.ENOSPC, "The workspace holds at most %d files" % self.max_files, name)
        left = max(self.max_bytes - total, 0)
        if not exists and left == 0:
            raise OSError(errno.ENOSPC, "The workspace holds at most %s" % _size_text(self.max_bytes), name)
        self._limit_file_size(left + size)

    def _limit_file_size(self, size):
        if resource is None:
            return
        try:
            hard = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
            if hard != resource.RLIM_INFINITY:
                size = min(size, hard)
            resource.setrlimit(resource.RLIMIT_FSIZE, (size, hard))
        except (ValueError, OSError):
            pass

    def forget_modules(self):
        """Drops the workspace's modules that the program imported, so that a run again imports them
        afresh."""
        for name, module in list(sys.modules.items()):
            path = getattr(module, "__file__", None)
            if name != "__main__" and isinstance(path, str) and self.relative(path) is not None:
                del sys.modules[name]

    def file_text(self, name):
        """file_text(name): the text of a file in the workspace, or None."""
        if not isinstance(name, str):
            raise TypeError("file_text() takes a file's name as text, not %s" % _errors.type_name(name))
        with harness._sections.harness():
            parts = name.split("/")
            if any(part in ("", ".", "..") for part in parts):
                return None
            path = self.folder
            for part in parts:
                path = _join(path, part)
                try:
                    if stat.S_ISLNK(_lstat(path).st_mode):
                        return None
                except OSError:
                    return None
            try:
                with open(path, encoding="utf-8", errors="replace") as text:
                    return text.read()
            except OSError:
                return None

    def files(self):
        """workspace_files(): the sorted relative names of the workspace's files."""
        with harness._sections.harness():
            return self.walk()[0]

    def checks_names(self):
        return {"file_text": self.file_text, "workspace_files": self.files}

