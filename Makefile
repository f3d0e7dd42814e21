# Kelvara — the commands the README documents.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
CMAKE_FLAGS ?=
# ccache (when installed) shares compilations between clones and build folders of this tree.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: deps run test sanitize bench screenshots package fuzz format

deps:
	@scripts/install-deps

run: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target kelvara
	@$(BUILD)/kelvara

test: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON -DKELVARA_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKELVARA_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@status=0; : > $(BENCH_BUILD)/bench.log; \
	for b in $(BENCH_BUILD)/bench/kelvara_bench_*; do \
		[ -x "$$b" ] || continue; \
		"$$b" > $(BENCH_BUILD)/last.log 2>&1 || status=1; \
		cat $(BENCH_BUILD)/last.log; cat $(BENCH_BUILD)/last.log >> $(BENCH_BUILD)/bench.log; \
	done; \
	if [ "$$(id -u)" = 0 ]; then \
		id -u kelvara-ci >/dev/null 2>&1 || useradd --create-home --shell /usr/sbin/nologin kelvara-ci; \
		home=$$(getent passwd kelvara-ci | cut -d: -f6); scratch=$$(runuser -u kelvara-ci -- mktemp -d); \
		for b in practice_page workspace_run; do \
			echo "== kelvara_bench_$$b again as an ordinary user (kelvara-ci), as learners run it"; \
			runuser -u kelvara-ci -- env -i HOME="$$home" TMPDIR="$$scratch" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
				PATH=/usr/local/bin:/usr/bin:/bin $(BENCH_BUILD)/bench/kelvara_bench_$$b > $(BENCH_BUILD)/last.log 2>&1 || status=1; \
			sed 's/^/[kelvara-ci] /' $(BENCH_BUILD)/last.log | tee -a $(BENCH_BUILD)/bench.log; \
		done; \
		rm -rf "$$scratch"; \
	fi; \
	echo "== The checks' mutation report: the share of small faults in each reference solution they catch"; \
	$(BENCH_BUILD)/tests/kelvara_check_manifest content_packs/files-and-folders.json > $(BENCH_BUILD)/check_manifest.json && \
	python3 -B tests/content/mutants.py --manifest $(BENCH_BUILD)/check_manifest.json > $(BENCH_BUILD)/last.log 2>&1 || status=1; \
	cat $(BENCH_BUILD)/last.log; cat $(BENCH_BUILD)/last.log >> $(BENCH_BUILD)/bench.log; \
	echo; echo "==== Every target, with its limit and verdict (load average: $$(cut -d' ' -f1-3 /proc/loadavg))"; \
	grep -hE "holds|MISSED|reported" $(BENCH_BUILD)/bench.log; \
	exit $$status

screenshots: deps
	@BUILD=$(BUILD) JOBS=$(JOBS) scripts/screenshots

# The Debian package, built with Debian's own hardening flags and without the development build's
# fallback to the source tree's content_packs; the .deb lands in this folder.
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKELVARA_BUILD_BENCH=OFF \
		-DKELVARA_SOURCE_PACKS_FALLBACK=OFF \
		-DCMAKE_CXX_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) $$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
		$(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target kelvara kelvara_package_docs
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null
	@cp $(PACKAGE_BUILD)/kelvara_*.deb .
	@ls kelvara_*.deb

# Each fuzzer runs FUZZ_SECONDS (default 10 minutes) from the seeds in fuzz/corpus/; what it finds
# goes to build-fuzz/corpus/ and crash files to build-fuzz/. The JSON targets use fuzz/json.dict, the
# harness channel fuzz/harness_channel.dict, the step trace fuzz/trace.dict.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= progress_load iso_date pack_file pack_progress checkout harness_channel trace
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@set -e; for t in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$t; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		dict=""; case $$t in progress_load|pack_file|pack_progress) dict="-dict=../fuzz/json.dict";; \
		harness_channel) dict="-dict=../fuzz/harness_channel.dict";; \
		trace) dict="-dict=../fuzz/trace.dict";; esac; \
		(cd build-fuzz && fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $$dict \
			corpus/$$t ../fuzz/corpus/$$t 2>&1 | grep -E "^(#[0-9]+[[:space:]]+DONE|stat::|==|SUMMARY|Done)" || true); \
	done

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
