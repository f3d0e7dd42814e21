# right: checks the sum and the order apart, and negative people too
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
    def test_even_split(self):
        shares = split_bill(900, 3)
        self.assertEqual(shares, [300, 300, 300])

    def test_left_over_cents_add_up(self):
        shares = split_bill(1000, 3)
        self.assertEqual(sum(shares), 1000)
        self.assertEqual(len(shares), 3)

    def test_first_people_pay_more(self):
        shares = split_bill(1000, 3)
        self.assertEqual(shares[0], 334)
        self.assertEqual(shares[-1], 333)

    def test_single_person(self):
        self.assertEqual(split_bill(77, 1), [77])

    def test_free_meal(self):
        self.assertEqual(split_bill(0, 2), [0, 0])

    def test_refused(self):
        for people in [0, -1]:
            with self.assertRaises(ValueError):
                split_bill(100, people)


if __name__ == "__main__":
    unittest.main(exit=False)
