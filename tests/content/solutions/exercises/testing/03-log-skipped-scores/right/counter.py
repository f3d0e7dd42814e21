# right: counts the skipped ones too, and says both
import logging

logging.basicConfig(level=logging.INFO, format="%(levelname)s: %(message)s")


# read_scores(lines) turns texts into whole numbers and skips those that are not one. It prints nothing:
# it logs a warning that names each text it skips, then an info note of how many scores it read.
def read_scores(lines):
    scores = []
    skipped = 0
    for line in lines:
        try:
            scores.append(int(line))
        except ValueError:
            logging.warning("not a score: " + line)
            skipped += 1
    logging.info("read %d scores, skipped %d", len(scores), skipped)
    return scores


print(read_scores(["12", "lots", "7", "3.5"]))
