# wrong: prints a message instead of raising the error
# fails: Raises OutOfStockError and leaves the stock
# says: It prints a message instead of raising the error
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    have = stock.get(item, 0)
    if have < amount:
        print("Sorry, not enough", item)
        return have
    stock[item] = have - amount
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
