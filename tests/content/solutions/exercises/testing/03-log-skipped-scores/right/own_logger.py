# right: a logger of its own, named after the module
import logging

logging.basicConfig(level=logging.INFO, format="%(levelname)s: %(message)s")
log = logging.getLogger(__name__)


# read_scores(lines) turns texts into whole numbers and skips those that are not one. It prints nothing:
# it logs a warning that names each text it skips, then an info note of how many scores it read.
def read_scores(lines):
    scores = []
    for line in lines:
        try:
            scores.append(int(line))
        except ValueError:
            log.warning("skipping %r", line)
    log.info("scores read: %d", len(scores))
    return scores


print(read_scores(["12", "lots", "7", "3.5"]))
