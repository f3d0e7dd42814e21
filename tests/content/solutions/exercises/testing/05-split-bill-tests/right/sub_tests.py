# right: a table of cases in subTest(), and the error in a test of its own
import unittest


# Splits a bill of total_cents between people, in whole cents: everyone pays the same, except that the
# first people pay one cent more when the bill does not divide evenly. Fewer than 1 person is refused.
def split_bill(total_cents, people):
    if people < 1:
        raise ValueError("a bill needs at least one person")
    share = total_cents // people
    extra = total_cents % people
    shares = []
    for person in range(people):
        if person < extra:
            shares.append(share + 1)
        else:
            shares.append(share)
    return shares


class SplitBillTests(unittest.TestCase):
    def test_shares(self):
        cases = [
            ((1200, 4), [300, 300, 300, 300]),
            ((1000, 3), [334, 333, 333]),
            ((1001, 3), [334, 334, 333]),
            ((1250, 1), [1250]),
            ((0, 4), [0, 0, 0, 0]),
        ]
        for (total, people), expected in cases:
            with self.subTest(total=total, people=people):
                self.assertEqual(split_bill(total, people), expected)

    def test_zero_people(self):
        with self.assertRaises(ValueError):
            split_bill(500, 0)


if __name__ == "__main__":
    unittest.main(exit=False)
