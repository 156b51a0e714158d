"""The benchmark programs as the script times them: tesmara-bench starts
without making the fixtures of benchmarks that do not run, and tesmara-floor
does the floor's open + save and nothing else. The peak resident memory of
each process stands for the work it did (the dense packages alone take some
170 MB while they are made); no time is measured.

    bench_processes_test.py TESMARA-BENCH TESMARA-FLOOR PACKAGE
"""
import os
import sys
import tempfile
import unittest
import zipfile

BENCH, FLOOR, PACKAGE = sys.argv[1:4]
PEAK_KB = 64 * 1024  # a process that makes no fixture stays far below


def run(args, out):
    """Runs args with its standard output into the file out; its exit code and peak kB."""
    pid = os.fork()
    if pid == 0:
        fd = os.open(out, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        os.dup2(fd, 1)
        os.execv(args[0], args)
    _, status, usage = os.wait4(pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss


class Processes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.dir.name, "stdout")

    def tearDown(self):
        self.dir.cleanup()

    def test_the_benchmark_program_makes_no_fixture_it_does_not_run(self):
        for args, shows in [([BENCH, "--benchmark_list_tests=true"], ["dense package of empty paragraphs", "open/30000"]),
                            ([BENCH, "--stats", PACKAGE], ["paragraphs"])]:
            with self.subTest(args=args[1]):
                code, peak = run(args, self.out)
                text = open(self.out, encoding="utf-8").read()
                self.assertEqual(code, 0)
                for s in shows:
                    self.assertIn(s, text)
                self.assertLess(peak, PEAK_KB)

    def test_the_floor_writes_every_part_again_and_nothing_else(self):
        saved = os.path.join(self.dir.name, "floor.docx")
        code, peak = run([FLOOR, PACKAGE, saved], self.out)
        self.assertEqual(code, 0)
        with zipfile.ZipFile(PACKAGE) as a, zipfile.ZipFile(saved) as b:
            self.assertEqual(a.namelist(), b.namelist())
            self.assertTrue(all(i.compress_type == zipfile.ZIP_DEFLATED for i in b.infolist()))
        self.assertLess(peak, PEAK_KB)

    def test_the_floor_fails_on_what_it_cannot_read(self):
        missing = os.path.join(self.dir.name, "missing.docx")
        saved = os.path.join(self.dir.name, "floor.docx")
        code, _ = run([FLOOR, missing, saved], self.out)
        self.assertNotEqual(code, 0)
        self.assertFalse(os.path.exists(saved))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
